/*
 * Shows the brush and moves it with the pointer while the button is held over an unfinished nail,
 * and hides it otherwise.
 */
#include "minigames/painting/nail_brush.h"

#include "engine/core/camera.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "minigames/painting/detect_nail_paint.h"

void NailBrush::Update() {
  if (!look) return;
  const engine::GameObject* target = engine::Physics::Current().pointerTarget();
  const DetectNailPaint* nail = target ? target->GetComponent<DetectNailPaint>() : nullptr;
  engine::Camera* camera = engine::Camera::main();
  const bool stroking = nail && !nail->completed() && camera && engine::Input::Current().GetMouseButton();
  look->SetEnabled(stroking);
  if (!stroking) return;
  glm::vec3 at = camera->ScreenToWorldPoint(glm::vec3(engine::Input::Current().mousePosition(), 10));
  // Only x and y follow the pointer; keeping its own z leaves the brush at the depth it was placed
  // at.
  at.z = transform().position().z;
  transform().SetPosition(at);
}
