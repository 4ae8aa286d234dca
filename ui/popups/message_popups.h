#pragma once
// Popups that only say something and close: the interstitial stand-in and a
// general alert.
#include "ui/popups/registered_popup.h"

namespace engine::ui {
class RectTransform;
}

class InterstitialPopup final : public RegisteredPopup<InterstitialPopup> {
 public:
  void Close() override { UiPopup::Close(); }
};

class AlertPopup final : public RegisteredPopup<AlertPopup> {};

InterstitialPopup& BuildInterstitialPopup(engine::ui::RectTransform& parent);
AlertPopup& BuildAlertPopup(engine::ui::RectTransform& parent);
