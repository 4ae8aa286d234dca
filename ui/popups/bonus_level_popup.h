#pragma once
// Offers a bonus level every few levels. Accepting costs a rewarded video;
// once the video pays, the bonus scene loads.
#include <functional>

#include "engine/core/handle.h"
#include "engine/routine/routine.h"
#include "ui/popups/registered_popup.h"

namespace engine::ui {
class CanvasGroup;
class RectTransform;
}  // namespace engine::ui

class BonusLevelPopup final : public RegisteredPopup<BonusLevelPopup> {
 public:
  static constexpr const char* kPlacement = "Bonus_Level";
  // Runs when the video has paid, just before the bonus scene loads: the
  // level flow marks the bonus as played here.
  static inline std::function<void()> onAccepted;

  engine::Handle<engine::ui::RectTransform> panel;
  engine::Handle<engine::ui::CanvasGroup> backdrop;

  void Show() override;
  // Tells the popup manager at once so the next popup may follow, plays the
  // hide animation, and fades out a second later.
  void Close() override;
  void ForceClose();
  // The play button: asks for the video, then closes whether or not one shows.
  void GoToBonusLevel();
  // The video's reward.
  static void OnRewardGranted();

 private:
  engine::Routine HideAfterDelay();
  void PlayHide();
};

BonusLevelPopup& BuildBonusLevelPopup(engine::ui::RectTransform& parent);
