#include "ui/popups/settings_popup.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "platform/platform_services.h"
#include "game/managers/vibration_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/popups/popup_frame.h"

namespace ui = engine::ui;

namespace {
VibrationManager& Vibration() { return *Manager<VibrationManager>::Instance(); }
}  // namespace

void SettingsPopup::Show() {
  UiPopup::Show();
  SetupVibrationIcon();
}

void SettingsPopup::AddPopupToQueue() {
  if (PopupManager* manager = PopupManager::Instance()) manager->AddPopupToQueue(this);
}

void SettingsPopup::SetupVibrationIcon() {
  VibrationManager& vibration = Vibration();
  if (vibrationOn) vibrationOn->SetActive(vibration.useVibration);
  if (vibrationOff) vibrationOff->SetActive(!vibration.useVibration);
  vibration.SmallVibration();
}

void SettingsPopup::ToggleVibration() {
  VibrationManager& vibration = Vibration();
  vibration.useVibration = !vibration.useVibration;
  SetupVibrationIcon();
}

void SettingsPopup::PrivacySettingsClick() {
  platform::PlatformServices::Get().publisher().ShowPrivacyScreen();
  Close();
}

bool SettingsPopup::ShowDataSettings() const {
  return platform::PlatformServices::IsInstalled() &&
         platform::PlatformServices::Get().publisher().GetTrackingStatus() == platform::TrackingStatus::NotDetermined;
}

namespace {
// "ON" in green or "OFF" in grey, filling the switch.
engine::GameObject& SwitchLook(ui::RectTransform& parent, const char* text, kit::Tone tone) {
  ui::Image& face = kit::Pill(parent, parent.sizeDelta, tone);
  face.gameObject().SetName(text);
  ui::Text& label = kit::Label(face.rectTransform(), text, engine::FontFace::Numbers, 52, engine::Color::White(), 7,
                               kit::Colors(tone).textOutline);
  label.rectTransform().anchoredPosition = {0, 6};
  label.shadow = true;
  return face.gameObject();
}

ui::Button& VibrationRow(ui::RectTransform& panel, SettingsPopup& popup) {
  ui::RectTransform& row = kit::Element(panel, "VibrationRow", {700, 150});
  row.anchoredPosition = {0, 90};

  ui::Image& badge = kit::Image(row, "button_round.svg", {136, 143}, kit::Tone::Blue);
  badge.rectTransform().SetAnchor({0, 0.5f});
  badge.rectTransform().anchoredPosition = {68, 0};
  kit::Image(badge.rectTransform(), "icon_haptics.svg", {80, 80}).rectTransform().anchoredPosition = {0, 6};

  ui::Text& name = kit::Label(row, "Vibration", engine::FontFace::Numbers, 56, kit::kInk, 0);
  name.alignment = ui::TextAnchor::MiddleLeft;
  name.rectTransform().SetAnchor({0, 0.5f});
  name.rectTransform().pivot = {0, 0.5f};
  name.rectTransform().anchoredPosition = {160, 4};
  name.rectTransform().sizeDelta = {280, 84};

  ui::RectTransform& toggle = kit::Element(row, "VibrationSwitch", {220, 104});
  toggle.SetAnchor({1, 0.5f});
  toggle.anchoredPosition = {-110, 0};
  auto* hitArea = toggle.gameObject().AddComponent<ui::Image>();
  hitArea->color = engine::Color::Clear();  // the looks draw; this takes the press
  auto* button = toggle.gameObject().AddComponent<ui::Button>();
  popup.vibrationOn = SwitchLook(toggle, "ON", kit::Tone::Green).handle();
  popup.vibrationOff = SwitchLook(toggle, "OFF", kit::Tone::Grey).handle();
  return *button;
}
}  // namespace

SettingsPopup& BuildSettingsPopup(ui::RectTransform& parent) {
  PopupFrame frame = BuildPopupFrame(parent, "SettingsPopup", {860, 640}, "Settings", kit::Tone::Blue);
  ui::RectTransform& panel = *frame.panel;
  SettingsPopup& popup = AttachPopup<SettingsPopup>(frame);
  ui::Button& vibration = VibrationRow(panel, popup);
  vibration.onClick.Add([&popup] { popup.ToggleVibration(); });

  kit::KitButton privacy = kit::PillButton(panel, "Privacy", kit::Tone::Blue, {560, 156});
  privacy.rect->anchoredPosition = {0, -120};
  privacy.button->onClick.Add([&popup] { popup.PrivacySettingsClick(); });
  return popup;
}
