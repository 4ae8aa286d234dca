/*
 * Hides the system pointer and sets a 60 frame target at start, then moves this object under the
 * pointer on each update.
 */
#include "game/utilities/cursor_hand.h"

#include "engine/core/camera.h"
#include "engine/core/world.h"

void CursorHand::Start() {
  world().application().targetFrameRate = 60;
  world().application().cursorVisible = false;
}

void CursorHand::Update() {
  engine::Camera* camera = engine::Camera::main();
  // With no main camera the hand stays where it was.
  if (!camera) return;
  const glm::vec2 pointer = world().input().mousePosition();
  glm::vec3 p = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
  p.z = 0;
  transform().SetPosition(p);
}
