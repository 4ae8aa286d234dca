#pragma once
#include <deque>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/singleton.h"
#include "platform/sdk_singleton.h"

class UiWindow;
class UiPopup;

// Switches the scene's windows: exactly one is current.
class WindowManager : public engine::Behaviour {
 public:
  static inline engine::Singleton<WindowManager> instance;

  std::vector<UiWindow*> allScreens;
  UiWindow* currentScreen = nullptr;
  UiWindow* startScreen = nullptr;  // made current before the first tick (the in-game screen)

  void Awake() override;
  void Start() override;

  void ShowWindow(UiWindow* uiWindow);
  void HideAll();

 protected:
  engine::SingletonSlot* singletonSlot() override { return &instance; }
  bool WantsTick() const override { return false; }
};

// Shows queued popups one at a time, for the whole run.
class PopupManager final : public platform::SdkSingleton<PopupManager> {
 public:
  std::vector<UiPopup*> popups;
  UiPopup* currentPopup = nullptr;
  std::deque<UiPopup*> popupQueue;

  void Start() override;
  void Update() override;

  void AddPopupToQueue(UiPopup* popup);
  void ShowPopup(UiPopup* uiPopup);
  void HideAll();
  void OnPopupClose();

 protected:
  void Awake() override;
};
