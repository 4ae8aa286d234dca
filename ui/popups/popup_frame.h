#pragma once
// The shape every popup shares: a full-screen root (the popup's own object,
// with the CanvasGroup it fades by), a dark backdrop that swallows presses, a
// cream panel with a title ribbon and an optional red close button. The dim
// fades in and the panel pops on every Show.
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "ui/framework/ui_window.h"
#include "ui/kit/kit.h"

namespace engine::ui {
class CanvasGroup;
}

struct PopupFrame {
  engine::ui::RectTransform* root = nullptr;
  engine::ui::CanvasGroup* group = nullptr;
  engine::ui::RectTransform* panel = nullptr;
  engine::ui::RectTransform* ribbon = nullptr;
  kit::KitButton close;  // empty without a close button
  std::vector<engine::ui::TweenAnimation*> tweens;
};

PopupFrame BuildPopupFrame(engine::ui::RectTransform& parent, std::string name, glm::vec2 panelSize,
                           std::string_view title, kit::Tone ribbonTone, bool withCloseButton = true);

// Adds the popup behaviour to the frame's root and hands it the frame's group
// and tweens. The popup wakes at once (taking its static instance) and is left
// hidden for the popup manager to show.
template <class T>
T& AttachPopup(PopupFrame& frame) {
  T* popup = frame.root->gameObject().AddComponent<T>();
  popup->canvasGroup = frame.group;
  popup->tweens = frame.tweens;
  if (frame.close.button) frame.close.button->onClick.Add([popup] { popup->Close(); });
  frame.root->gameObject().SetActive(false);
  return *popup;
}
