#pragma once
// Conversions between the engine's glm types and Box2D's. Only the physics2d
// sources include Box2D; game code never sees it.
#include <box2d/b2_body.h>
#include <box2d/b2_common.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_math.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace engine {
class Collider2D;
class Rigidbody2D;
}  // namespace engine

namespace engine::physics2d_detail {

inline b2Vec2 ToB2(glm::vec2 v) { return {v.x, v.y}; }
inline glm::vec2 ToGlm(const b2Vec2& v) { return {v.x, v.y}; }
inline bool IsFinite(glm::vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// The spin about z of a world rotation, in radians.
inline float ZAngle(const glm::quat& q) {
  const glm::vec3 x = q * glm::vec3(1, 0, 0);
  return std::atan2(x.y, x.x);
}

inline Collider2D* ColliderOf(b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}
inline Rigidbody2D* RigidbodyOf(b2Body* body) { return reinterpret_cast<Rigidbody2D*>(body->GetUserData().pointer); }

// An affine map of the plane given by where it sends the x axis, the y axis and the origin.
struct Affine2 {
  glm::vec2 x{1, 0};
  glm::vec2 y{0, 1};
  glm::vec2 origin{0};
  glm::vec2 Apply(glm::vec2 p) const { return x * p.x + y * p.y + origin; }
  // How much a length grows, taking the larger axis (a circle stays a circle).
  float LargestStretch() const { return std::max(glm::length(x), glm::length(y)); }
};

}  // namespace engine::physics2d_detail
