#pragma once
// The publisher SDK's rule for the game's managers: exactly one of each kind
// lives for the whole run, and it survives scene loads.
//
//   class AdsManager final : public platform::SdkSingleton<AdsManager> { ... };
//   AdsManager::Instance()->...
//
// This is the engine's singleton (engine/core/singleton.h) with its object
// kept across loads: the first AdsManager to wake holds the instance and its
// scene object (the whole tree) is kept; a later one, e.g. in the next scene
// that has a copy of the manager's object, stands down before its Awake and
// its scene object is destroyed at the end of the frame. Awake and OnDestroy
// therefore run for the surviving instance only.
#include "engine/core/singleton.h"

namespace platform {

template <class T>
class SdkSingleton : public engine::Behaviour {
 public:
  // The living instance, or null before the first wakes and after it is destroyed.
  static T* Instance() { return instance_.get(); }

 protected:
  engine::SingletonSlot* singletonSlot() final { return &instance_; }

 private:
  static inline engine::Singleton<T, engine::SingletonRules{.survivesSceneLoads = true, .copyTakesItsObject = true}>
      instance_;
};

}  // namespace platform
