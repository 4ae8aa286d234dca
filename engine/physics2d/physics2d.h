#pragma once
// The 2D physics world, on Box2D. It steps with the World's fixed step, keeps
// bodies and Transforms in step with each other, sends the contact hooks after
// each step, and answers ray and overlap queries. Layer masks: bit n = layer n.
//
// Each fixed step, after the behaviours' FixedUpdate:
//   push Transforms moved by game code into Box2D -> step -> write dynamic and
//   kinematic bodies back to their Transforms -> exits from colliders switched
//   off since the last step -> enters and exits of this step -> stays.
#include <glm/glm.hpp>

#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/world_system.h"
#include "engine/physics/physics.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/colliders2d.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/rigidbody2d.h"

class b2World;

namespace engine {

class World;

namespace physics2d_detail {
class ContactTracker;
}

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Rigidbody2D* rigidbody = nullptr;  // the collider's body, if it has one
  glm::vec2 point{0};
  glm::vec2 normal{0};  // of the surface hit, facing the ray's origin
  float distance = 0;
  float fraction = 0;  // distance / the distance asked for (0 for an unbounded ray)
};

class Physics2D : public WorldSystem {
 public:
  explicit Physics2D(World& world);
  ~Physics2D() override;
  Physics2D(const Physics2D&) = delete;
  Physics2D& operator=(const Physics2D&) = delete;

  // The current world's 2D physics, made on first use. Call it once while setting
  // the game up, so the system is never first made in the middle of a frame.
  static Physics2D& Current();
  static Physics2D& Of(World& world);

  glm::vec2 gravity() const { return gravity_; }
  void SetGravity(glm::vec2 gravity);
  int velocityIterations = 8;
  int positionIterations = 3;
  bool queriesHitTriggers = true;
  // Queries first push Transforms moved since the last step. Turn it off when a
  // frame makes many queries, and call SyncTransforms() after moving things.
  bool autoSyncTransforms = true;

  std::optional<RaycastHit2D> Raycast(glm::vec2 origin, glm::vec2 direction,
                                      float distance = std::numeric_limits<float>::infinity(),
                                      int layerMask = kAllLayers);
  // Every collider along the ray, nearest first, each once.
  std::vector<RaycastHit2D> RaycastAll(glm::vec2 origin, glm::vec2 direction,
                                       float distance = std::numeric_limits<float>::infinity(),
                                       int layerMask = kAllLayers);
  Collider2D* OverlapPoint(glm::vec2 point, int layerMask = kAllLayers);
  std::vector<Collider2D*> OverlapPointAll(glm::vec2 point, int layerMask = kAllLayers);
  Collider2D* OverlapCircle(glm::vec2 center, float radius, int layerMask = kAllLayers);
  std::vector<Collider2D*> OverlapCircleAll(glm::vec2 center, float radius, int layerMask = kAllLayers);

  // Pushes every Transform moved by game code, and every edited collider, into Box2D.
  void SyncTransforms();
  // The nearest enabled 2D collider under a camera ray, measured to the plane at
  // its object's z. Colliders on the ignore-raycast layer never take the pointer.
  std::optional<std::pair<GameObject*, float>> PickAlongRay(const Ray& ray);

  const std::vector<Collider2D*>& colliders() const { return colliders_; }
  const std::vector<Rigidbody2D*>& bodies() const { return bodies_; }
  // For engine code that needs Box2D itself (joints). Never step it or destroy bodies it doesn't own.
  b2World& box2dWorld() { return *world_; }

  void FixedStep() override;

 private:
  friend class Collider2D;
  friend class Rigidbody2D;

  void AddCollider(Collider2D& collider);
  void RemoveCollider(Collider2D& collider);
  void AddBody(Rigidbody2D& body);
  void RemoveBody(Rigidbody2D& body, bool reattachColliders);
  void SyncIfAutomatic() {
    if (autoSyncTransforms) SyncTransforms();
  }
  std::vector<Collider2D*> CollidersAt(glm::vec2 point, int layerMask, bool firstOnly);
  std::vector<Collider2D*> CollidersInCircle(glm::vec2 center, float radius, int layerMask, bool firstOnly);

  World& owner_;
  glm::vec2 gravity_{0.f, -9.81f};
  std::unique_ptr<b2World> world_;
  std::unique_ptr<physics2d_detail::ContactTracker> tracker_;
  std::vector<Collider2D*> colliders_;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<float> scratchKey_;
};

}  // namespace engine
