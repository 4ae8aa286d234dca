/*
 * Moves the camera towards its destination frame by frame and, on arrival, switches the RayCatcher
 * off and starts the current sub-level's mini-game.
 */
#include "game/flow/cam_movement.h"

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/flow/gamemanager.h"

void CamMovement::Update() {
  if (!Move) return;
  const glm::vec3 position = transform().position();
  const glm::vec3 toGo = destination - position;
  if (glm::dot(toGo, toGo) >= 1e-10f) {
    const float step = speed * engine::Time::Current().deltaTime();
    const float distance = glm::length(toGo);
    // Landing exactly on destination makes the next frame's distance zero, which ends the slide.
    transform().SetPosition(distance <= step ? destination : position + toGo / distance * step);
    return;
  }
  Move = false;
  if (Gamemanager* gm = Gamemanager::Instance.get()) {
    if (gm->RayCatcher) gm->RayCatcher->SetActive(false);
    gm->StartMinigameIfNeeded();
  }
}
