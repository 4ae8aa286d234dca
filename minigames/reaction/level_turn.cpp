/*
 * Ties a game's beginning to its level's start event, and tells whether a flow has a current level
 * and whether a press belongs to the interface.
 */
#include "minigames/reaction/level_turn.h"

#include "engine/physics/physics.h"
#include "game/seam/level_result.h"
#include "game/seam/start_minigame_event.h"

namespace minigames {

void CallOnTurn(engine::GameObject& level, std::function<void()> begin) {
  // Without the event component, begin is dropped.
  if (auto* start = level.GetComponent<StartMinigameEvent>()) start->Event.Add(std::move(begin));
}

bool NoTurnToWaitFor() {
  const LevelResult* flow = LevelResult::Current();
  return !flow || !flow->CurrentLevel();
}

bool PressOnInterface(glm::vec2 screen) {
  const auto& covers = engine::Physics::Current().interfaceCovers;
  return covers && covers(screen);
}

}  // namespace minigames
