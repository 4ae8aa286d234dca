#pragma once
// Behaviours are the components of scene objects. The World calls their hooks:
//   Awake (once, when first active) -> OnEnable -> Start (before the first tick)
//   -> FixedUpdate / Update / LateUpdate -> OnDisable -> OnDestroy.
// During a scene load or a template copy every Awake runs before any Start.
#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "engine/routine/routine.h"

namespace engine {

class GameObject;
class Transform;
class World;
class Collider;
class Collider2D;
struct Collision2D;
class SingletonSlot;

class Behaviour : public std::enable_shared_from_this<Behaviour> {
 public:
  Behaviour() = default;
  virtual ~Behaviour();
  Behaviour(const Behaviour&) = delete;
  Behaviour& operator=(const Behaviour&) = delete;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  const std::string& name() const;
  World& world() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return live_; }
  bool IsDestroyed() const { return destroyed_; }

  template <typename T>
  T* GetComponent() const;
  template <typename T>
  Handle<T> handle() {
    return Handle<T>(std::dynamic_pointer_cast<T>(shared_from_this()));
  }

  // Routines stop with their behaviour: when it is destroyed or its object is
  // deactivated, and through StopAllRoutines.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // Lifecycle hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}

  // Pointer hooks, for objects that have a collider (or a UI hit area).
  virtual void OnPointerDown() {}
  virtual void OnPointerUp() {}
  virtual void OnPointerClick() {}  // released over the object it was pressed on
  virtual void OnPointerDrag() {}   // every frame while held after a press on it

  // Physics hooks.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  virtual void OnCollisionEnter2D(Collision2D& /*collision*/) {}
  virtual void OnCollisionStay2D(Collision2D& /*collision*/) {}
  virtual void OnCollisionExit2D(Collision2D& /*collision*/) {}

 protected:
  // Which hooks the World should tick. Behaviours that don't tick skip the
  // per-frame lists entirely (sprites, colliders, markers).
  virtual bool WantsTick() const { return true; }
  // The static slot of a kind that may have only one living object
  // (engine/core/singleton.h); the World takes it before Awake.
  virtual SingletonSlot* singletonSlot() { return nullptr; }

 private:
  friend class World;
  friend class GameObject;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awakened_ = false;
  bool started_ = false;
  bool live_ = false;  // awake, enabled and active in hierarchy
  bool destroyed_ = false;
  bool destroyQueued_ = false;
  bool startQueued_ = false;
  int tickSlot_ = -1;
};

// A handle to a behaviour that may be null: for raw pointers handed in for
// the duration of a call, before they are kept.
template <typename T>
Handle<T> HandleTo(T* behaviour) {
  return behaviour ? behaviour->template handle<T>() : Handle<T>();
}

}  // namespace engine

#include "engine/core/game_object.h"

namespace engine {
template <typename T>
T* Behaviour::GetComponent() const {
  return owner_->GetComponent<T>();
}
}  // namespace engine
