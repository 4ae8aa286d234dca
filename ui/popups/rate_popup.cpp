/*
 * Builds the rating popup: an arc of five stars that pop in one after another, a line of text and
 * a button. The stars are plain images without handlers, and the Rate button closes the popup.
 * Each star's tween joins the frame's list before AttachPopup copies it.
 */
#include "ui/popups/rate_popup.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/popups/popup_frame.h"

namespace ui = engine::ui;

RatePopup& BuildRatePopup(ui::RectTransform& parent) {
  PopupFrame frame = BuildPopupFrame(parent, "RatePopup", {860, 780}, "Rate us", kit::Tone::Purple);
  ui::RectTransform& panel = *frame.panel;

  ui::RectTransform& stars = kit::Element(panel, "Stars", {700, 140});
  stars.anchoredPosition = {0, 170};
  for (int i = 0; i < 5; ++i) {
    // A gentle arc, the middle star highest and largest.
    const int fromMiddle = i < 2 ? 2 - i : i - 2;
    // Distances from the middle run 2, 1, 0, 1, 2, giving sizes 104, 118, 132, 118, 104.
    const float size = 132.f - 14.f * static_cast<float>(fromMiddle);
    ui::Image& star = kit::Image(stars, "star.svg", {size, size});
    // The drop grows with the square of the distance, which makes the curve: y is -34, 8, 22, 8,
    // -34, while x steps evenly from -264 to 264.
    star.rectTransform().anchoredPosition = {-264.f + 132.f * static_cast<float>(i),
                                             22.f - 14.f * static_cast<float>(fromMiddle * fromMiddle)};
    // Each star starts 0.06 seconds after the one to its left, from 0.12 to 0.36, so the last is
    // done at 0.66.
    frame.tweens.push_back(&kit::PopIn(star.rectTransform(), 0.3f, 0.12f + 0.06f * static_cast<float>(i)));
  }

  kit::BodyText(panel, "Enjoying Parents?\nTell us with five stars!").rectTransform().anchoredPosition = {0, -10};

  kit::KitButton rate = kit::PillButton(panel, "Rate", kit::Tone::Green, {520, 160});
  rate.rect->SetAnchor({0.5f, 0});
  rate.rect->anchoredPosition = {0, 170};

  RatePopup& popup = AttachPopup<RatePopup>(frame);
  rate.button->onClick.Add([&popup] { popup.Close(); });
  return popup;
}
