#pragma once
// A small runner for a scene of guess levels that keeps its own count: it
// plays one level of the scene (the stored count, round the levels), labels
// it, and shows the next button when the level is won or the restart button
// when it is lost. Both reload the scene; next moves the count on first.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// One level the controller can run: the behaviour that plays it (its object
// is the level) and the two outcomes it raises.
struct GuessLevel {
  engine::Handle<engine::Behaviour> controller;
  engine::Event<>* win = nullptr;
  engine::Event<>* lose = nullptr;
};

// Any level behaviour with `win` and `lose` events.
template <typename Level>
GuessLevel GuessLevelOf(Level& level) {
  return {level.template handle<engine::Behaviour>(), &level.win, &level.lose};
}

class LevelController : public engine::Behaviour {
 public:
  static constexpr const char* kLevelKey = "Level";

  std::vector<GuessLevel> _levels;
  std::vector<engine::Handle<engine::ui::Text>> _levelsNum;  // one per level
  engine::Handle<engine::ui::Button> _nextButton;
  engine::Handle<engine::ui::Button> _restartButton;

  void Start() override;

  void Next();
  void Restart();

  // The index of the level this scene plays.
  int PlayedLevel() const;

 protected:
  bool WantsTick() const override { return false; }

 private:
  void ShowButton(const engine::Handle<engine::ui::Button>& button);
};
