#pragma once
// What a 2D contact hook is told about the touch.
#include <glm/glm.hpp>

#include <vector>

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct ContactPoint2D {
  glm::vec2 point{0};
  glm::vec2 normal{0};   // unit, from the other collider toward this object: the way this object is pushed
  float separation = 0;  // negative while the shapes overlap
};

// Seen from the object that receives the hook, like a player reading "what did I hit":
//   collider       the other object's collider (what this object touched)
//   otherCollider  this object's own collider
struct Collision2D {
  Collider2D* collider = nullptr;
  Collider2D* otherCollider = nullptr;
  Rigidbody2D* rigidbody = nullptr;       // the other collider's body; null for a collider with none
  Rigidbody2D* otherRigidbody = nullptr;  // this collider's body
  std::vector<ContactPoint2D> contacts;   // empty in an exit
  glm::vec2 relativeVelocity{0};          // the other body's velocity minus this one's

  GameObject& gameObject() const;  // the other object
  int contactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace engine
