#pragma once
// Asks the player to rate the game: five stars and a button.
#include "ui/popups/registered_popup.h"

namespace engine::ui {
class RectTransform;
}

class RatePopup final : public RegisteredPopup<RatePopup> {
 public:
  void Close() override { UiPopup::Close(); }
};

RatePopup& BuildRatePopup(engine::ui::RectTransform& parent);
