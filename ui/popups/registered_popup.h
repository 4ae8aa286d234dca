#pragma once
// A popup other code reaches through a static `instance`: the first one to
// wake takes it and keeps it while it lives; a later copy (a second popup
// canvas in another scene) never replaces a living one.
#include "ui/framework/ui_window.h"

template <class T>
class RegisteredPopup : public UiPopup {
 public:
  static inline T* instance = nullptr;

  void Awake() override {
    UiPopup::Awake();
    if (!instance) instance = static_cast<T*>(this);
  }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
};
