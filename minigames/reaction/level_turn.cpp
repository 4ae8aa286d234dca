#include "minigames/reaction/level_turn.h"

#include "game/seam/level_result.h"
#include "game/seam/start_minigame_event.h"

namespace minigames {

void CallOnTurn(engine::GameObject& level, std::function<void()> begin) {
  if (auto* start = level.GetComponent<StartMinigameEvent>()) start->Event.Add(std::move(begin));
}

bool NoTurnToWaitFor() {
  const LevelResult* flow = LevelResult::Current();
  return !flow || !flow->CurrentLevel();
}

}  // namespace minigames
