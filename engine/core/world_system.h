#pragma once
// A system is an engine service ticked by the World at fixed points of the
// frame: tweens, physics, pointer events, UI, drawing.

namespace engine {

class GameObject;

class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  virtual void FixedStep() {}
  virtual void BeforeUpdate() {}  // after input, before behaviours tick
  virtual void AfterUpdate() {}   // after Update and routines
  virtual void LateUpdate() {}    // after behaviours' LateUpdate
  virtual void EndOfFrame() {}
  virtual void OnSceneUnloaded() {}
};

}  // namespace engine
