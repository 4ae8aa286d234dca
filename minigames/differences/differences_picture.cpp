/*
 * Turns a press on the card into a world point and reports it through Missed, but only while the
 * level is being played and there is a main camera.
 */
#include "minigames/differences/differences_picture.h"

#include "engine/core/camera.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "game/seam/level_result.h"

namespace minigames {

void DifferencesPicture::OnPointerDown() {
  if (!LevelResult::IsPlaying(gameObject())) return;
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const glm::vec2 screen = engine::Input::Current().mousePosition();
  glm::vec3 at = camera->ScreenToWorldPoint({screen, 0});
  // Puts the point at the card's own depth, which ShowMiss then offsets towards the camera.
  at.z = transform().position().z;
  Missed.Invoke(at);
}

}  // namespace minigames
