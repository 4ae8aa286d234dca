/*
 * Picks one level of the scene from the stored count, activates it and ties its outcomes to the
 * two buttons. A win or a loss shows a button, whose click reloads the scene, and the new scene's
 * Start picks the level again from the store.
 */
#include "game/map/level_controller.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/store/prefs.h"
#include "engine/store/stored_value.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

int LevelController::PlayedLevel() const {
  const int stored = engine::stored::Counter(kLevelKey);
  const int count = static_cast<int>(_levels.size());
  // With 5 levels, a stored 7 plays index 2, labelled LEVEL 3. An empty list skips the modulo,
  // which would divide by zero.
  return count == 0 ? stored : stored % count;
}

void LevelController::Start() {
  const int played = PlayedLevel();
  const auto index = static_cast<std::size_t>(played);
  if (index < _levelsNum.size() && _levelsNum[index]) _levelsNum[index]->text = fmt::format("LEVEL {0}", played + 1);
  if (index < _levels.size()) {
    const GuessLevel& level = _levels[index];
    if (engine::Behaviour* controller = level.controller.get()) {
      controller->gameObject().SetActive(true);
      // The listeners sit in the level's events, which could outlast this controller, so they test
      // a handle before using it.
      auto self = handle<LevelController>();
      if (level.lose)
        level.lose->Add([self] {
          if (self) self->ShowButton(self->_restartButton);
        });
      if (level.win)
        level.win->Add([self] {
          if (self) self->ShowButton(self->_nextButton);
        });
    }
  }
  if (_nextButton) _nextButton->onClick.Add([this] { Next(); });
  if (_restartButton) _restartButton->onClick.Add([this] { Restart(); });
}

void LevelController::Next() {
  // Must come before the reload, because the new scene's Start reads this count.
  engine::Prefs::SetInt(kLevelKey, engine::stored::Increment(engine::stored::Counter(kLevelKey)));
  Restart();
}

void LevelController::Restart() { world().LoadScene(world().activeSceneName()); }

void LevelController::ShowButton(const engine::Handle<engine::ui::Button>& button) {
  if (button) button->gameObject().SetActive(true);
}
