/*
 * Shows the vibration and sound switches and a privacy button. The settings themselves live in
 * VibrationManager and the settings functions; the popup only flips them and then redraws from
 * what they report. Each switch has an On and an Off look built in full, one of which is shown at
 * a time, with a clear button on top to take the press. Show() refreshes both switches on each
 * opening.
 */
#include "ui/popups/settings_popup.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/managers/settings_switches.h"
#include "game/managers/vibration_manager.h"
#include "platform/platform_services.h"
#include "ui/framework/window_manager.h"
#include "ui/popups/popup_frame.h"

namespace ui = engine::ui;

namespace {
// Returns a reference without a null check, so the vibration manager must exist before the popup
// is shown or its switch pressed.
VibrationManager& Vibration() { return *Manager<VibrationManager>::Instance(); }
}  // namespace

void SettingsPopup::Awake() {
  RegisteredPopup<SettingsPopup>::Awake();
  // Only the copy that holds the static instance applies the stored sound. Since AttachPopup wakes
  // the popup as it is built, this happens before the player ever opens the settings.
  if (instance == this) settings::ApplyStoredSound();
}

void SettingsPopup::Show() {
  UiPopup::Show();
  // Settings may have changed while the popup was hidden, so both icons are read afresh. The
  // vibration refresh also asks for a small vibration, so opening the popup does too.
  SetupVibrationIcon();
  SetupSoundIcon();
}

void SettingsPopup::AddPopupToQueue() {
  if (PopupManager* manager = PopupManager::Instance()) manager->AddPopupToQueue(this);
}

void SettingsPopup::SetupVibrationIcon() {
  VibrationManager& vibration = Vibration();
  if (vibrationOn) vibrationOn->SetActive(vibration.useVibration);
  if (vibrationOff) vibrationOff->SetActive(!vibration.useVibration);
  // Asked for after each refresh, so a player who has just flipped the switch gets a response
  // through the manager.
  vibration.SmallVibration();
}

void SettingsPopup::ToggleVibration() {
  // The flip must come first, because the redraw reads the manager's new value.
  Vibration().ToggleVibration();
  SetupVibrationIcon();
}

void SettingsPopup::SetupSoundIcon() {
  const bool on = settings::SoundOn();
  if (soundOn) soundOn->SetActive(on);
  if (soundOff) soundOff->SetActive(!on);
}

void SettingsPopup::ToggleSound() {
  // No copy of the state is kept here: the stored value is read, inverted and written back, then
  // the icon reads it again.
  settings::SetSoundOn(!settings::SoundOn());
  SetupSoundIcon();
}

void SettingsPopup::PrivacySettingsClick() {
  platform::PlatformServices::Get().publisher().ShowPrivacyScreen();
  Close();
}

bool SettingsPopup::ShowDataSettings() const {
  // The installed check must stay on the left: && stops there, so Get() is not called before the
  // services are installed.
  return platform::PlatformServices::IsInstalled() &&
         platform::PlatformServices::Get().publisher().GetTrackingStatus() == platform::TrackingStatus::NotDetermined;
}

namespace {
struct SwitchRowArt {
  const char* name;  // "Vibration", also the row's and switch's object names
  const char* iconOn;
  const char* iconOff;
  float y;
};

struct SwitchRowParts {
  ui::Button* button = nullptr;
  engine::GameObject* on = nullptr;
  engine::GameObject* off = nullptr;
};

// One look of a switch row: the round badge with its icon and the pill. On is
// a blue badge and a green "ON"; off is a grey badge with a struck-out icon
// and a grey "OFF", so the state reads from across the room.
engine::GameObject& SwitchLook(ui::RectTransform& row, ui::RectTransform& toggle, const char* icon, bool on) {
  // The look is as large as the row, so positions anchored to the row's edges mean the same inside
  // either one.
  ui::RectTransform& look = kit::Element(row, on ? "On" : "Off", row.sizeDelta);
  ui::Image& badge = kit::Image(look, "button_round.svg", {136, 143}, on ? kit::Tone::Blue : kit::Tone::Grey);
  badge.rectTransform().SetAnchor({0, 0.5f});
  badge.rectTransform().anchoredPosition = {68, 0};
  // The badge and the pill ignore presses, leaving them to the clear hit area above.
  badge.raycastTarget = false;
  kit::Image(badge.rectTransform(), icon, {80, 80}).rectTransform().anchoredPosition = {0, 6};

  const kit::Tone tone = on ? kit::Tone::Green : kit::Tone::Grey;
  ui::Image& pill = kit::Pill(look, toggle.sizeDelta, tone);
  pill.rectTransform().SetAnchor({1, 0.5f});
  // Takes the switch's own position, with the same right-hand anchor, so the pill lies exactly
  // under the hit area. The switch must therefore be sized and placed before the looks are made.
  pill.rectTransform().anchoredPosition = toggle.anchoredPosition;
  pill.raycastTarget = false;
  const char* text = on ? "ON" : "OFF";
  ui::Text& label = kit::Label(pill.rectTransform(), text, engine::FontFace::Numbers, 52, engine::Color::White(), 7,
                               kit::Colors(tone).textOutline);
  label.rectTransform().anchoredPosition = {0, 6};
  label.shadow = true;
  return look.gameObject();
}

// Builds one row and returns its button and both looks. Object names derive from art.name:
// "Vibration" gives "VibrationRow" and "VibrationSwitch".
SwitchRowParts SwitchRow(ui::RectTransform& panel, const SwitchRowArt& art) {
  ui::RectTransform& row = kit::Element(panel, std::string(art.name) + "Row", {700, 150});
  row.anchoredPosition = {0, art.y};

  ui::Text& name = kit::Label(row, art.name, engine::FontFace::Numbers, 56, kit::kInk, 0);
  name.alignment = ui::TextAnchor::MiddleLeft;
  name.rectTransform().SetAnchor({0, 0.5f});
  // With the pivot on the left edge, x is where the name begins, whatever its width: 160, to the
  // right of the badge.
  name.rectTransform().pivot = {0, 0.5f};
  name.rectTransform().anchoredPosition = {160, 4};
  name.rectTransform().sizeDelta = {280, 84};

  ui::RectTransform& toggle = kit::Element(row, std::string(art.name) + "Switch", {220, 104});
  toggle.SetAnchor({1, 0.5f});
  toggle.anchoredPosition = {-110, 0};
  SwitchRowParts parts;
  parts.on = &SwitchLook(row, toggle, art.iconOn, true);
  parts.off = &SwitchLook(row, toggle, art.iconOff, false);
  // Last, so it is on top: the looks draw, this takes the press.
  toggle.transform().SetAsLastSibling();
  auto* hitArea = toggle.gameObject().AddComponent<ui::Image>();
  // The image draws nothing but gives the button an area to be pressed.
  hitArea->color = engine::Color::Clear();
  parts.button = toggle.gameObject().AddComponent<ui::Button>();
  return parts;
}
}  // namespace

SettingsPopup& BuildSettingsPopup(ui::RectTransform& parent) {
  PopupFrame frame = BuildPopupFrame(parent, "SettingsPopup", {860, 800}, "Settings", kit::Tone::Blue);
  ui::RectTransform& panel = *frame.panel;
  // Attached before the rows are built, unlike the other popups, which works because the rows add
  // no tweens to the frame.
  SettingsPopup& popup = AttachPopup<SettingsPopup>(frame);
  const SwitchRowParts vibration = SwitchRow(panel, {"Vibration", "icon_haptics.svg", "icon_haptics_off.svg", 170});
  // Both looks start out active; the first Show() switches one of them off.
  popup.vibrationOn = vibration.on->handle();
  popup.vibrationOff = vibration.off->handle();
  vibration.button->onClick.Add([&popup] { popup.ToggleVibration(); });
  const SwitchRowParts sound = SwitchRow(panel, {"Sound", "icon_sound.svg", "icon_sound_off.svg", 0});
  popup.soundOn = sound.on->handle();
  popup.soundOff = sound.off->handle();
  sound.button->onClick.Add([&popup] { popup.ToggleSound(); });

  kit::KitButton privacy = kit::PillButton(panel, "Privacy", kit::Tone::Blue, {560, 156});
  privacy.rect->anchoredPosition = {0, -200};
  privacy.button->onClick.Add([&popup] { popup.PrivacySettingsClick(); });
  return popup;
}
