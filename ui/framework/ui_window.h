#pragma once
// Windows are full screens, one current at a time (in-game, victory, fail).
// Popups are dialogs shown over the current window one at a time, in queue
// order. Both appear at once and fade out over real time when hidden, so they
// behave the same while the game is paused.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/tween_animation.h"

// What windows and popups share: show at once, fade out, replay their tweens.
class UiPanelBase : public engine::Behaviour {
 public:
  engine::ui::CanvasGroup* canvasGroup = nullptr;  // the panel's own group
  std::vector<engine::ui::TweenAnimation*> tweens;
  bool hide = false;
  float hideSpeed = 10;  // opacity lost per real second while fading

  // Every tween from time 0.
  void Play();
  void Rewind();
  // Drops empty entries, keeping the order.
  void CleanTweens();
  // Authoring aid: takes every active tween animation below the panel.
  void GetTweens();

  void Update() override { Fade(); }

 protected:
  void ShowPanel();
  void Fade();
};

class UiWindow : public UiPanelBase {
 public:
  engine::SafeCallbackList<> onShow{"UiWindow.onShow"};
  engine::SafeCallbackList<> onHide{"UiWindow.onHide"};

  void Awake() override { CleanTweens(); }
  virtual void Show();
  virtual void Hide();

  // Shows every managed window of type T and hides the rest.
  template <typename T>
  static void Show();
};

class UiPopup : public UiPanelBase {
 public:
  engine::SafeCallbackList<> onShow{"UiPopup.onShow"};
  engine::SafeCallbackList<> onClose{"UiPopup.onClose"};

  void Awake() override { CleanTweens(); }
  virtual void Show();
  virtual void Close();
  // Queues this popup with the popup manager (bound to buttons).
  void AddPopup();
};

#include "ui/framework/window_manager.h"

template <typename T>
void UiWindow::Show() {
  WindowManager* manager = WindowManager::instance.get();
  if (!manager) return;
  bool any = false;
  for (UiWindow* w : manager->allScreens) any = any || dynamic_cast<T*>(w);
  if (!any) return;
  for (UiWindow* w : manager->allScreens) {
    if (dynamic_cast<T*>(w)) {
      w->Show();
      manager->currentScreen = w;
    } else {
      w->Hide();
    }
  }
}
