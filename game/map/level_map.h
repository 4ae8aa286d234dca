#pragma once
// The level map: a button per level along a road, the finished levels in
// their finished look, the current one with the player's head and an arrow
// over it, the rest still to come. The buttons pop in one after another,
// sixty a second, and the arrow appears the moment the current button pops.
// The continue button loads the next level.
#include <glm/glm.hpp>

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/render/sprite.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class LevelButton;
class MapScroller;

class LevelMap : public engine::Behaviour {
 public:
  static constexpr const char* kLevelKey = "multi_level";
  static constexpr float kButtonsPerSecond = 60;

  // The map pages: button i is level FirstLevelShown() + i + 1, on the page
  // of as many levels as there are buttons that holds the current level.
  std::vector<engine::Handle<LevelButton>> _buttons;
  glm::vec2 _headSize{200, 212};
  // The number of finished levels, read from the store by Init.
  int Level = 0;
  engine::SpritePtr _head;
  engine::Handle<engine::ui::Button> _continue;
  engine::Handle<engine::GameObject> _youArrow;
  // Optional: light behind the current level, shown and placed with the arrow.
  engine::Handle<engine::GameObject> _currentGlow;
  // Optional: scrolled to the current level when the map opens.
  engine::Handle<MapScroller> _scroller;
  // Optional: shows the number of the level the continue button plays.
  engine::Handle<engine::ui::Text> _levelLabel;

  void Start() override;

  void Init();
  void SetComplete();
  void NextLevel();

  // The current level's button (on the page shown).
  LevelButton* CurrentButton() const;
  // How many levels come before the page shown (0, 60, 120 ...).
  int FirstLevelShown() const { return firstShown_; }

 protected:
  bool WantsTick() const override { return false; }

 private:
  int ButtonCount() const { return static_cast<int>(_buttons.size()); }
  void ShowArrowOn(LevelButton& button);
  void ScrollToProgress();
  int firstShown_ = 0;
};
