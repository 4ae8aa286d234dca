#pragma once
// The game's own managers (haptics, emoji meter): one per type, found in the
// loaded scenes or made on demand, and not kept across scene loads.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/world.h"

template <typename T>
class Manager : public engine::Behaviour {
 public:
  // The manager of type T: the one already registered, else the first active
  // one in the scene, else a new object named after the type.
  static T* Instance() {
    if (T* existing = _instance.get()) return existing;
    engine::World& world = engine::World::Current();
    if (T* found = world.FindObjectOfType<T>()) {
      _instance = found->template handle<T>();
      return found;
    }
    engine::GameObject* object = world.CreateObject(TypeName());
    T* made = object->AddComponent<T>();
    _instance = made->template handle<T>();
    return made;
  }

  static bool HasInstance() { return static_cast<bool>(_instance); }

  // Every new manager takes over the single instance, even from an older one.
  void Awake() final {
    _instance = this->template handle<T>();
    OnManagerAwake();
  }

  static std::string TypeName() {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status),
                                                 std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(typeid(T).name());
  }

 protected:
  virtual void OnManagerAwake() {}

 private:
  static inline engine::Handle<T> _instance;
};
