#pragma once
// Settings: the vibration and sound switches (each with an on and an off
// look that differ at a glance: icon, badge colour and the ON/OFF pill) and
// the privacy button that opens the publisher's privacy screen. Both switches
// are stored, so they last across launches.
#include "engine/core/handle.h"
#include "ui/popups/registered_popup.h"

namespace engine {
class GameObject;
namespace ui {
class RectTransform;
}
}  // namespace engine

class SettingsPopup final : public RegisteredPopup<SettingsPopup> {
 public:
  engine::Handle<engine::GameObject> vibrationOn;
  engine::Handle<engine::GameObject> vibrationOff;
  engine::Handle<engine::GameObject> soundOn;
  engine::Handle<engine::GameObject> soundOff;

  // Made once at launch: brings the stored sound switch into force.
  void Awake() override;
  void Show() override;
  void AddPopupToQueue();
  // Shows the look for the current switch and gives a light tick (felt only
  // when vibration is on, so switching on ticks and switching off does not).
  void SetupVibrationIcon();
  void ToggleVibration();
  void SetupSoundIcon();
  void ToggleSound();
  void PrivacySettingsClick();
  // Whether this device still needs the player's answer on tracking: a
  // data-settings control can show itself from this.
  bool ShowDataSettings() const;
};

// The popup's tree under parent (a full-screen element), hidden until shown.
SettingsPopup& BuildSettingsPopup(engine::ui::RectTransform& parent);
