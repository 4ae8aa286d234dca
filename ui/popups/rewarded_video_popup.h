#pragma once
// Stands in for a rewarded video where no advert can play: the developer
// answers whether the player watched it. Success pays through the ads
// manager's normal reward path; Fail pays nothing.
#include "ui/popups/registered_popup.h"

namespace engine::ui {
class RectTransform;
}

class RewardedVideoPopup final : public RegisteredPopup<RewardedVideoPopup> {
 public:
  void Success();
  void Fail();
  void Close() override;
};

RewardedVideoPopup& BuildRewardedVideoPopup(engine::ui::RectTransform& parent);
