/*
 * Lets a person choose the outcome of a rewarded video by hand. Success() delivers a fixed reward
 * to the ads manager and then closes, while Fail() only closes. Both buttons and the frame's close
 * button end in Close(), which also calls the manager's Fail().
 */
#include "ui/popups/rewarded_video_popup.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/managers/ads_manager.h"
#include "ui/popups/popup_frame.h"

namespace ui = engine::ui;

void RewardedVideoPopup::Success() {
  // Whatever the caller asked for, the stand-in always pays this.
  const platform::RewardPlacement placement{"TestPopup", "Coins", 100};
  // The reward goes out before Close(), which calls Fail() on the same manager; swapped, the
  // manager would get the failure call first. With no manager the popup still closes.
  if (AdsManager* ads = AdsManager::Instance()) ads->OnReward(placement);
  Close();
}

void RewardedVideoPopup::Fail() { Close(); }

void RewardedVideoPopup::Close() {
  UiPopup::Close();
  if (AdsManager* ads = AdsManager::Instance()) ads->Fail();
}

RewardedVideoPopup& BuildRewardedVideoPopup(ui::RectTransform& parent) {
  PopupFrame frame = BuildPopupFrame(parent, "RewardedVideoPopup", {860, 760}, "Test video", kit::Tone::Orange);
  ui::RectTransform& panel = *frame.panel;
  ui::Image& badge = kit::Image(panel, "icon_video.svg", {176, 176});
  badge.rectTransform().anchoredPosition = {0, 160};
  frame.tweens.push_back(&kit::PopIn(badge.rectTransform(), 0.35f, 0.1f));
  kit::BodyText(panel, "No video can play here.\nDid the player watch it?").rectTransform().anchoredPosition = {0, -20};

  kit::KitButton success = kit::PillButton(panel, "Success", kit::Tone::Green, {330, 150});
  success.rect->SetAnchor({0.5f, 0});
  // Centred on -180 and 180, the 330 wide buttons leave a gap of 30 between them.
  success.rect->anchoredPosition = {-180, 160};
  kit::KitButton fail = kit::PillButton(panel, "Fail", kit::Tone::Red, {330, 150});
  fail.rect->SetAnchor({0.5f, 0});
  fail.rect->anchoredPosition = {180, 160};

  RewardedVideoPopup& popup = AttachPopup<RewardedVideoPopup>(frame);
  // The handlers refer to the popup, so they are added only after AttachPopup has created it.
  success.button->onClick.Add([&popup] { popup.Success(); });
  fail.button->onClick.Add([&popup] { popup.Fail(); });
  return popup;
}
