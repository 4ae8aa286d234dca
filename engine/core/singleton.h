#pragma once
// The one way to be the single object of a kind: a static Singleton slot that
// the behaviour names as its own.
//
//   class Gamemanager : public engine::Behaviour {
//    public:
//     static inline engine::Singleton<Gamemanager> Instance;
//    private:
//     engine::SingletonSlot* singletonSlot() override { return &Instance; }
//   };
//
//   Gamemanager::Instance->Win();                        // throws when there is none
//   if (Gamemanager* gm = Gamemanager::Instance.get())   // may be null
//
// The World takes the slot for a behaviour as it wakes, before its Awake. The
// first to wake holds it; a later copy, while the first lives, stands down at
// once: it is switched off and removed before any hook of its own runs, so
// Awake, OnEnable, Start and OnDestroy are the holder's alone. The slot is a
// handle, so it reads as empty the moment its holder is destroyed and never
// needs clearing by hand.
//
// Rules for a kind:
//   survivesSceneLoads: the holder's object (its whole tree) is kept across
//     scene loads.
//   copyTakesItsObject: a later copy's whole object goes with it, not only
//     the behaviour (the publisher SDK's managers, whose copies come with
//     every load of a scene that holds them).
//   createOnDemand: GetOrCreate() finds one in the loaded scenes or makes an
//     object named after the type (the game's own managers).
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/type_name.h"
#include "engine/core/world.h"

namespace engine {

struct SingletonRules {
  bool survivesSceneLoads = false;
  bool copyTakesItsObject = false;
  bool createOnDemand = false;
};

class SingletonSlot {
 public:
  explicit constexpr SingletonSlot(SingletonRules rules) : rules_(rules) {}
  SingletonSlot(const SingletonSlot&) = delete;
  SingletonSlot& operator=(const SingletonSlot&) = delete;

  const SingletonRules& rules() const { return rules_; }
  Behaviour* holder() const { return holder_.get(); }

 protected:
  ~SingletonSlot() = default;
  void Hold(Behaviour& b) { holder_ = b.handle<Behaviour>(); }

 private:
  friend class World;
  SingletonRules rules_;
  Handle<Behaviour> holder_;
};

template <class T, SingletonRules Rules = SingletonRules{}>
class Singleton final : public SingletonSlot {
 public:
  constexpr Singleton() : SingletonSlot(Rules) {}

  // The holder, or null when none lives.
  T* get() const { return static_cast<T*>(holder()); }
  // The holder; DeadHandleError names the type when there is none.
  T* operator->() const { return &Require(); }
  T& operator*() const { return Require(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const T* other) const { return get() == other; }

  // The holder, else the first active one in the loaded scenes, else one on a
  // new object named after the type. Held at once, even inside a scene build
  // that holds its Awake back, so a second call finds the same one.
  T* GetOrCreate() requires(Rules.createOnDemand) {
    if (T* held = get()) return held;
    World& world = World::Current();
    T* found = world.FindObjectOfType<T>();
    if (!found) found = world.CreateObject(ReadableTypeName<T>())->template AddComponent<T>();
    if (!get()) Hold(*found);
    return found;
  }

 private:
  T& Require() const {
    if (T* held = get()) return *held;
    throw DeadHandleError(typeid(T));
  }
};

}  // namespace engine
