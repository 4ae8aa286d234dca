#pragma once
// The game's own managers (haptics, emoji meter): one per type, found in the
// loaded scenes or made on demand, and not kept across scene loads. This is
// the engine's singleton (engine/core/singleton.h) with on-demand creation: a
// second manager of a type stands down before its Awake.
#include "engine/core/singleton.h"

template <typename T>
class Manager : public engine::Behaviour {
 public:
  // The manager of type T: the one already held, else the first active one in
  // the scene, else a new object named after the type.
  static T* Instance() { return _instance.GetOrCreate(); }

  static bool HasInstance() { return static_cast<bool>(_instance); }

 protected:
  engine::SingletonSlot* singletonSlot() final { return &_instance; }

 private:
  static inline engine::Singleton<T, engine::SingletonRules{.createOnDemand = true}> _instance;
};
