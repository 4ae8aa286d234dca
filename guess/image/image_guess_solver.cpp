/*
 * Plays an image guess for the bot by choosing a side from the two correct flags and tapping that
 * button once.
 */
#include "guess/image/image_guess_solver.h"

#include "guess/common/screen_point.h"
#include "guess/image/guess_image_controller.h"

namespace guess {

// With only the left answer correct, a win presses left (true || false) and a loss presses right
// (false || false). When both are correct, or both wrong, either mode presses left.
bool ImageGuessPressesLeft(const GuessImageController& controller, bool lose) {
  const bool left = controller.Data.LeftButtonData.Correct, right = controller.Data.RightButtonData.Correct;
  if (lose) return !left || right;  // a wrong left, else the right (wrong or, failing that, any)
  return left || !right;
}

bool ImageGuessSolver::Handles(const engine::GameObject& level) const {
  return level.GetComponent<GuessImageController>() != nullptr;
}

engine::Routine ImageGuessSolver::Play(engine::Handle<engine::GameObject> level, BotFinger& finger,
                                       bool loseOnPurpose) {
  co_await engine::Seconds(0.6);
  // The level may be destroyed during the wait, so the handle is resolved after it. That the root
  // has a controller rests on Handles having accepted the level.
  engine::GameObject* root = level.get();
  if (!root) co_return;
  const auto* controller = root->GetComponent<GuessImageController>();
  const ButtonSprite* button =
      ImageGuessPressesLeft(*controller, loseOnPurpose) ? controller->LeftButton : controller->RightButton;
  if (!button) co_return;
  co_await TapFinger(finger, ScreenPoint(button->transform().position()));
}

}  // namespace guess
