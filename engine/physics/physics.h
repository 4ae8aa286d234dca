#pragma once
// The 3D physics world: ray casts, trigger overlaps, and the pointer events
// (down, drag, up, click) sent to the object under the pointer.
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/world_system.h"
#include "engine/input/pointer_router.h"
#include "engine/physics/collider.h"
#include "engine/physics/sweep_and_prune.h"

namespace engine {

constexpr int kAllLayers = ~0;
constexpr int kIgnoreRaycastLayer = 2;

class Physics : public WorldSystem {
 public:
  static Physics& Current();

  // Nearest hit along the ray among enabled colliders whose layer is in the mask.
  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                           int layerMask = kAllLayers);
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                            int layerMask = kAllLayers);

  // The interface layer answers whether it covers a screen point; pointer
  // presses there never reach the world.
  std::function<bool(glm::vec2 screen)> interfaceCovers;
  // Other pickers (2D physics) may offer a nearer object under the pointer.
  using Picker = std::function<std::optional<std::pair<GameObject*, float>>(const Ray&)>;
  void AddPicker(Picker picker) { pickers_.push_back(std::move(picker)); }

  void Register(Collider* c);
  void Unregister(Collider* c);
  const std::vector<Collider*>& colliders() const { return colliders_; }

  void FixedStep() override;
  void BeforeUpdate() override;
  void OnSceneUnloaded() override;

  GameObject* pointerTarget() const { return pointer_.pressed(); }

 private:
  GameObject* ObjectUnderPointer(glm::vec2 screen) const;
  void UpdateTriggers();
  void TakeTriggerSnapshot();
  void Touch(Collider& a, Collider& b);
  void SendExits();

  std::vector<Collider*> colliders_;
  std::vector<Picker> pickers_;
  PointerRouter pointer_;
  struct Overlap {
    Handle<Collider> a, b;
    bool seen = false;
  };
  std::vector<Overlap> overlaps_;
  // This step's colliders and their bounds, index for index; kept between
  // steps so that a warm world does not allocate.
  std::vector<Handle<Collider>> snapshot_;
  std::vector<Aabb> bounds_;
  SweepAndPrune broadPhase_;
};

}  // namespace engine
