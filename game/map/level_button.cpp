/*
 * Drives a map button's entrance and its look. Init hides the button and starts a delay, after
 * which Invoke enables the animator, and that makes the button grow in. The look can be set during
 * the delay, since it changes only sprite, text, size and the pop flag, not the scale.
 */
#include "game/map/level_button.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/map/level_button_animator.h"

bool LevelButton::IsAnimated() const { return _animator && _animator->enabled(); }

void LevelButton::SetIsAnimated(bool animated) {
  if (_animator) _animator->SetBool(LevelButtonAnimator::kPop, animated);
  _isAnimated = animated;
}

void LevelButton::Init(int level, float time) {
  // Off now, so that switching it on after the delay triggers the appear animation.
  SetAnimatorEnabled(false);
  // Stopping the animator leaves the scale as it was, so the button is hidden here.
  transform().SetLocalScale({0, 0, 1});
  StartRoutine(Invoke(time));
  // The animator keeps this value even while disabled and uses it when the appear ends.
  SetIsAnimated(_isAnimated);
  if (_levelText) _levelText->text = std::to_string(level + 1);
  if (_defaultSprite) {
    ShowText(false);
    if (_image) _image->sprite = _defaultSprite;
  }
}

engine::Routine LevelButton::Invoke(float time) {
  co_await engine::Seconds(time);
  SetAnimatorEnabled(true);
  FinishAppearAnimation.Invoke();
}

void LevelButton::SetCompleteVisual() {
  SetIsAnimated(false);
  // Brings back the number that Init hides when _defaultSprite is set.
  ShowText(true);
  if (_levelText) _levelText->color = engine::Color::White();
  SetSize(_defaultSize);
  if (_image) _image->sprite = _completeSprite;
}

void LevelButton::SetCurrentLevel(engine::SpritePtr image, glm::vec2 size) {
  SetIsAnimated(true);
  SetSize(size);
  if (_image) _image->sprite = std::move(image);
  ShowText(false);
}

void LevelButton::SetAnimatorEnabled(bool enabled) {
  if (_animator) _animator->SetEnabled(enabled);
}

void LevelButton::ShowText(bool shown) {
  if (_levelText) _levelText->SetEnabled(shown);
}

void LevelButton::SetSize(glm::vec2 size) {
  if (_rectTransform) _rectTransform->sizeDelta = size;
}
