/*
 * Decides a two-answer picture question on a single press. Awake puts the picture and names from
 * Data into the view and subscribes to both buttons; either press goes through Check, which
 * reports the result to LevelResult and shows a tick or a cross. _active is the latch that closes
 * after the first answer.
 */
#include "guess/image/guess_image_controller.h"

#include "engine/tween/tweens.h"
#include "game/managers/vibration_manager.h"
#include "game/seam/level_result.h"
#include "guess/common/guess_feedback.h"

namespace {
constexpr glm::vec3 kCrossAt{2.0f, 0.7f, 0};
}

// Data and the view pointers must be filled in before this runs, as they are read into the view
// just once; a null view part is skipped.
void GuessImageController::Awake() {
  if (LeftTick) LeftTick->SetActive(false);
  if (RightTick) RightTick->SetActive(false);
  if (Face) Face->sprite = Data.Face;
  if (LeftTextButton) LeftTextButton->text = Data.LeftButtonData.Name;
  if (RightTextButton) RightTextButton->text = Data.RightButtonData.Name;
  if (LeftButton) LeftButton->PointerDown.Add([this] { CheckLeftButton(); });
  if (RightButton) RightButton->PointerDown.Add([this] { CheckRightButton(); });
  _active = true;
}

void GuessImageController::CheckLeftButton() { Check(Data.LeftButtonData, LeftTick, LeftButton); }
void GuessImageController::CheckRightButton() { Check(Data.RightButtonData, RightTick, RightButton); }

void GuessImageController::Check(const ButtonGuessImageData& answer, engine::GameObject* tick, ButtonSprite* button) {
  // Another sub-level's buttons, or a decided level, take no answer.
  if (!_active || !LevelResult::IsPlaying(gameObject())) return;
  if (answer.Correct) {
    Win();
    if (tick) {
      tick->SetActive(true);
      // Awake hid the tick; it now grows from a fifth of its size to full size, with a slight
      // overshoot.
      tick->transform().SetLocalScale(glm::vec3(0.2f, 0.2f, 1));
      engine::Tweens::Scale(tick->transform(), glm::vec3(1), 0.35f)->SetEase(engine::Ease::OutBack);
    }
    return;
  }
  Lose();
  if (button) {
    guess::feedback::PopBadge(button->transform(), kCrossAt, false, 1.1f);
    guess::feedback::Shake(button->transform());
  }
}

void GuessImageController::Win() {
  LevelResult::ReportWin();
  _active = false;
}

void GuessImageController::Lose() {
  LevelResult::ReportLose();
  _active = false;
}
