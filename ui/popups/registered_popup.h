#pragma once
// A popup other code reaches through a static `instance`: the engine's
// singleton (engine/core/singleton.h), so the first one to wake holds it while
// it lives, and a later copy (a second popup canvas in another scene) stands
// down before its Awake and never replaces a living one.
#include "engine/core/singleton.h"
#include "ui/framework/ui_window.h"

template <class T>
class RegisteredPopup : public UiPopup {
 public:
  static inline engine::Singleton<T> instance;

 protected:
  engine::SingletonSlot* singletonSlot() final { return &instance; }
};
