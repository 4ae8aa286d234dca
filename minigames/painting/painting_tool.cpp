/*
 * Each tick casts its own ray through the pointer, shows the look only while the picture's
 * collider is the first hit, and then moves and tilts the tool from the distance rubbed so far.
 */
#include "minigames/painting/painting_tool.h"

#include <cmath>

#include "engine/core/camera.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "game/seam/level_result.h"
#include "minigames/painting/painting_surface.h"

void PaintingTool::Update() {
  if (!look) return;
  const engine::Input& input = engine::Input::Current();
  engine::Camera* camera = engine::Camera::main();
  std::optional<engine::RaycastHit> hit;
  if (camera && level && LevelResult::IsPlaying(*level) && (input.GetMouseButton() || input.touchCount() > 0) &&
      !painting::PressTakenByInterface())
    hit = engine::Physics::Raycast(camera->ScreenPointToRay(input.mousePosition()),
                                   std::numeric_limits<float>::infinity(), layerMask);
  const bool touching = hit && hit->collider == picture.get();
  look->SetEnabled(touching);
  if (!touching) return;
  // Takes x and y from the hit but keeps the tool's own z, so its depth never follows the surface.
  const glm::vec3 at{hit->point.x, hit->point.y, transform().position().z};
  travelled_ += glm::length(at - last_);
  last_ = at;
  transform().SetPosition(at);
  // A sponge scrubbing back and forth: its tilt follows the distance rubbed.
  const float tilt = scrubDegrees * std::sin(travelled_ * 2.6f);
  // The sine repeats about every 2.4 units rubbed (2 pi / 2.6), so a finger held still leaves the
  // tilt unchanged.
  transform().SetRotation(glm::angleAxis(glm::radians(tilt), glm::vec3(0, 0, 1)));
}
