/*
 * Runs the window switcher and the popup queue. Both managers collect and activate their panels in
 * Awake, then hide them in Start. A queued popup is shown by Update once none is current, and its
 * onClose frees the place for the next.
 */
#include "ui/framework/window_manager.h"

#include "engine/core/game_object.h"
#include "ui/framework/ui_window.h"

void WindowManager::Awake() {
  allScreens = gameObject().GetComponentsInChildren<UiWindow>(true);
  // Waking every window now lets each register its static instance.
  for (UiWindow* w : allScreens) w->gameObject().SetActive(true);
}

void WindowManager::Start() {
  // Must come first: ShowWindow activates the start screen, which HideAll would switch off.
  HideAll();
  ShowWindow(startScreen);
}

void WindowManager::ShowWindow(UiWindow* uiWindow) {
  if (uiWindow == currentScreen) return;
  currentScreen = uiWindow;
  for (UiWindow* w : allScreens) {
    if (uiWindow && &w->gameObject() == &uiWindow->gameObject()) {
      w->Show();
    } else {
      w->hide = true;  // fades out if it is showing; its onHide stays quiet
    }
  }
}

void WindowManager::HideAll() {
  for (UiWindow* w : allScreens) w->gameObject().SetActive(false);
}

void PopupManager::Awake() {
  popups = gameObject().GetComponentsInChildren<UiPopup>(true);
  for (UiPopup* p : popups) {
    p->gameObject().SetActive(true);
    p->onClose.Add([this] { OnPopupClose(); });
  }
}

void PopupManager::Start() { HideAll(); }

void PopupManager::Update() {
  // The shown popup stays at the front of the queue until OnPopupClose removes it.
  if (!currentPopup && !popupQueue.empty()) ShowPopup(popupQueue.front());
}

void PopupManager::AddPopupToQueue(UiPopup* popup) { popupQueue.push_back(popup); }

void PopupManager::ShowPopup(UiPopup* uiPopup) {
  if (uiPopup == currentPopup) return;
  currentPopup = uiPopup;
  for (UiPopup* p : popups)
    if (uiPopup && &p->gameObject() == &uiPopup->gameObject()) p->Show();
}

void PopupManager::HideAll() {
  // The queue is kept, so popups added before Start still get their turn.
  for (UiPopup* p : popups) p->gameObject().SetActive(false);
  currentPopup = nullptr;
}

void PopupManager::OnPopupClose() {
  if (!popupQueue.empty()) popupQueue.pop_front();
  currentPopup = nullptr;
}
