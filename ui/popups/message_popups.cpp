/*
 * Builds two simple popups from one template, which differ only in type, wording, tone and icon.
 * The template lays out the frame's panel, attaches the popup behaviour to the frame's root, then
 * wires the button to it. The frame adds its own close button by default, so each popup has two
 * buttons that lead to Close().
 */
#include "ui/popups/message_popups.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/popups/popup_frame.h"

namespace ui = engine::ui;

namespace {
// Title, an icon over a sentence, one button that closes.
template <class T>
T& BuildMessagePopup(ui::RectTransform& parent, std::string name, std::string_view title, kit::Tone tone,
                     std::string_view icon, std::string sentence, std::string_view button) {
  PopupFrame frame = BuildPopupFrame(parent, std::move(name), {860, 720}, title, tone);
  ui::RectTransform& panel = *frame.panel;
  ui::Image& badge = kit::Image(panel, "button_round.svg", {168, 176}, tone);
  badge.rectTransform().anchoredPosition = {0, 150};
  // The icon is a child of the badge, so it moves with it; its offset is measured from the badge,
  // not from the panel.
  kit::Image(badge.rectTransform(), icon, {96, 96}).rectTransform().anchoredPosition = {0, 8};
  kit::BodyText(panel, std::move(sentence)).rectTransform().anchoredPosition = {0, -30};

  kit::KitButton ok = kit::PillButton(panel, button, kit::Tone::Green, {480, 160});
  // Anchored to the bottom middle of the panel, so y counts up from the lower edge. In a panel 720
  // high, 160 from the bottom is 200 below the centre.
  ok.rect->SetAnchor({0.5f, 0});
  ok.rect->anchoredPosition = {0, 160};
  // The popup must exist before the button is wired, because the handler keeps a reference to it.
  T& popup = AttachPopup<T>(frame);
  ok.button->onClick.Add([&popup] { popup.Close(); });
  return popup;
}
}  // namespace

InterstitialPopup& BuildInterstitialPopup(ui::RectTransform& parent) {
  return BuildMessagePopup<InterstitialPopup>(parent, "InterstitialPopup", "Advert", kit::Tone::Orange, "icon_play.svg",
                                              "A short advert plays here\nbetween levels.", "Continue");
}

AlertPopup& BuildAlertPopup(ui::RectTransform& parent) {
  return BuildMessagePopup<AlertPopup>(parent, "AlertPopup", "Oops!", kit::Tone::Red, "icon_restart.svg",
                                       "Something went wrong.\nPlease try again.", "OK");
}
