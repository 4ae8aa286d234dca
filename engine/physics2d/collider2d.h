#pragma once
// 2D colliders: shapes in the object's local plane (x, y), scaled and placed by
// its world transform. A collider belongs to the nearest enabled Rigidbody2D on
// its object or a parent; with none it gets a static body of its own.
#include <glm/glm.hpp>

#include <span>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/physics2d/body_pose.h"

class b2Body;
class b2Fixture;

namespace engine {

class Physics2D;
class Rigidbody2D;

// Receives a collider's shapes in its object's local space.
class ShapeSink {
 public:
  virtual ~ShapeSink() = default;
  virtual void AddPolygon(std::span<const glm::vec2> convexCorners) = 0;
  virtual void AddCircle(glm::vec2 center, float radius) = 0;
  virtual void AddEdge(glm::vec2 a, glm::vec2 b) = 0;  // collides on both sides
};

class Collider2D : public Behaviour {
 public:
  ~Collider2D() override;

  // Changes to these fields take effect at the next step or query.
  bool isTrigger = false;  // reports OnTriggerEnter2D/Exit2D and never pushes
  glm::vec2 offset{0};     // local offset of the shape
  float friction = 0.4f;
  float bounciness = 0;  // 0 = no bounce, 1 = keeps all its speed
  float density = 1;     // mass per area, used when the body's mass is automatic

  // Null while this collider is disabled or has only its own static body.
  Rigidbody2D* attachedRigidbody() const;
  // Whether the world point lies inside one of the shapes (edges never contain a point).
  bool OverlapPoint(glm::vec2 worldPoint);

  void OnEnable() override;
  void OnDisable() override;

 protected:
  bool WantsTick() const override { return false; }
  virtual void BuildShapes(ShapeSink& sink) const = 0;
  // Numbers that, when changed, mean the shapes must be rebuilt (sizes, points).
  virtual void AppendShapeKey(std::vector<float>& key) const = 0;

 private:
  friend class Physics2D;
  friend class Rigidbody2D;

  Rigidbody2D* FindLiveRigidbody() const;
  // Called by Physics2D before every step and query: follows moves, scale and edits.
  void Sync(std::vector<float>& scratchKey);
  void Rebuild();
  void ReleaseFixtures();
  void ForgetPhysics();  // the physics world is going away; its memory goes with it
  void WriteKey(std::vector<float>& key, b2Body& body) const;
  void ApplyMaterialIfChanged();
  bool ContainsPoint(glm::vec2 worldPoint) const;

  Physics2D* system_ = nullptr;
  Rigidbody2D* attached_ = nullptr;
  b2Body* body_ = nullptr;     // the body the fixtures hang on
  b2Body* ownBody_ = nullptr;  // a static body of its own, when no Rigidbody2D takes it
  BodyPose ownPose_;
  std::vector<b2Fixture*> fixtures_;
  std::vector<float> builtKey_;
  float appliedFriction_ = 0, appliedBounciness_ = 0, appliedDensity_ = 0;
};

}  // namespace engine
