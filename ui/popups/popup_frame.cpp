/*
 * Assembles the common parts of a popup and returns pointers to them in a PopupFrame. Builders add
 * their own content and tweens to that frame, then pass it to AttachPopup, which puts the
 * behaviour on the root. AttachPopup copies the tween list, so tweens pushed afterwards would not
 * reach the popup.
 */
#include "ui/popups/popup_frame.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/tween_animation.h"
#include "engine/ui/ui_factory.h"

namespace ui = engine::ui;

namespace {
// The element gets a CanvasGroup of its own, so its fade is separate from the root's group, which
// covers the whole popup.
ui::TweenAnimation* FadeIn(ui::RectTransform& rect, float seconds) {
  rect.gameObject().AddComponent<ui::CanvasGroup>();
  auto* fade = rect.gameObject().AddComponent<ui::TweenAnimation>();
  fade->kind = ui::TweenAnimation::Kind::Fade;
  fade->from = glm::vec3(0);
  fade->to = glm::vec3(1);
  fade->duration = seconds;
  fade->ease = engine::Ease::OutQuad;
  return fade;
}
}  // namespace

PopupFrame BuildPopupFrame(ui::RectTransform& parent, std::string name, glm::vec2 panelSize, std::string_view title,
                           kit::Tone ribbonTone, bool withCloseButton) {
  PopupFrame frame;
  frame.root = &ui::CreateElement(std::move(name), parent);
  frame.root->Stretch();
  frame.group = frame.root->gameObject().AddComponent<ui::CanvasGroup>();

  // Made before the panel, so the panel is drawn over it.
  ui::Image& dim = kit::Dim(*frame.root);
  frame.tweens.push_back(FadeIn(dim.rectTransform(), 0.2f));

  frame.panel = &kit::Panel(*frame.root, panelSize);
  frame.panel->anchoredPosition = {0, 40};  // a touch above centre, where the eye rests
  frame.tweens.push_back(&kit::PopIn(*frame.panel));
  frame.ribbon = &kit::Ribbon(*frame.panel, title, ribbonTone);
  // Left out, close.button stays null, and AttachPopup checks for that before wiring it.
  if (withCloseButton) frame.close = kit::CloseButton(*frame.panel);
  return frame;
}
