#pragma once
// The publisher SDK's rule for the game's managers: exactly one of each kind lives for the whole
// run, and it survives scene loads.
//
//   class AdsManager final : public platform::SdkSingleton<AdsManager> {
//     void OnSingletonAwake() override { ... }   // instead of Awake
//     void OnSingletonDestroy() override { ... } // instead of OnDestroy
//   };
//   AdsManager::Instance()->...
//
// The first AdsManager to wake becomes the instance and its scene object (its root, with the whole
// tree) is kept across scene loads. A later one, e.g. in the next scene that has a copy of the
// manager's object, disables itself at once, so none of its own OnEnable, Start or Update hooks
// run, and destroys its scene object at the end of the frame.
//
// Awake and OnDestroy are final, so a derived manager cannot forget to call the base versions; it
// gets OnSingletonAwake and OnSingletonDestroy, called for the surviving instance only.
#include <type_traits>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/world.h"

namespace platform {

template <class T>
class SdkSingleton : public engine::Behaviour {
 public:
  // The living instance, or null before the first wakes and after it is destroyed.
  static T* Instance() { return instance_.get(); }

  void Awake() final {
    static_assert(std::is_base_of_v<SdkSingleton<T>, T>, "derive as class T : public SdkSingleton<T>");
    if (T* existing = Instance(); existing && existing != this) {
      SetEnabled(false);
      world().Destroy(&gameObject());
      return;
    }
    instance_ = handle<T>();
    world().DontDestroyOnLoad(&gameObject());
    OnSingletonAwake();
  }

  void OnDestroy() final {
    if (Instance() != this) return;
    OnSingletonDestroy();
    instance_.reset();
  }

 protected:
  virtual void OnSingletonAwake() {}
  virtual void OnSingletonDestroy() {}

 private:
  static inline engine::Handle<T> instance_;
};

}  // namespace platform
