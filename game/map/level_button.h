#pragma once
// One numbered button on the level map. It starts invisible and pops in after
// its delay; then it shows one of three looks: a level still to come (the
// authored look, or _defaultSprite without a number), a finished level
// (_completeSprite, white number) or the current level (a picture of the
// player's head, no number, breathing).
#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/render/sprite.h"
#include "engine/routine/routine.h"

namespace engine::ui {
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

class LevelButtonAnimator;

class LevelButton : public engine::Behaviour {
 public:
  engine::SpritePtr _completeSprite;
  // Optional: when set, buttons of levels still to come show it instead of
  // their number.
  engine::SpritePtr _defaultSprite;
  engine::Handle<engine::ui::Image> _image;
  engine::Handle<engine::ui::Text> _levelText;
  engine::Handle<LevelButtonAnimator> _animator;
  bool _isAnimated = false;
  engine::Handle<engine::ui::RectTransform> _rectTransform;
  glm::vec2 _defaultSize{150, 158};  // a finished level's size
  // Raised once the appear delay has passed and the button starts popping in.
  engine::Event<> FinishAppearAnimation;

  // Whether the animation controller is running.
  bool IsAnimated() const;
  // Turns the breathing "pop" animation on or off.
  void SetIsAnimated(bool animated);

  // Hides the button and lets it pop in `time` seconds from now; level is
  // 0-based, the label shows level + 1.
  void Init(int level, float time);
  engine::Routine Invoke(float time);

  void SetCompleteVisual();
  void SetCurrentLevel(engine::SpritePtr image, glm::vec2 size);

 protected:
  bool WantsTick() const override { return false; }

 private:
  void SetAnimatorEnabled(bool enabled);
  void ShowText(bool shown);
  void SetSize(glm::vec2 size);
};
