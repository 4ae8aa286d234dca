#pragma once
// A body moved by the 2D simulation. Units: metres (world units), seconds,
// kilograms; angles and angular speeds in degrees, like Transform's Euler angles.
// Settings made while the component is disabled are kept and applied when it is enabled.
#include <glm/glm.hpp>

#include <optional>

#include "engine/core/behaviour.h"
#include "engine/physics2d/body_pose.h"

class b2Body;

namespace engine {

class Physics2D;

enum class RigidbodyType2D {
  Dynamic,    // moved by forces, gravity and contacts
  Kinematic,  // moved by its velocity or MovePosition; pushes dynamic bodies, nothing pushes it
  Static,     // never moves by itself
};

enum class ForceMode2D {
  Force,    // newtons, spread over the next step
  Impulse,  // newton-seconds, changes the velocity at once
};

class Rigidbody2D : public Behaviour {
 public:
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return settings_.type; }
  void SetBodyType(RigidbodyType2D type);

  // By default the mass is set here (1 kg); with automatic mass it comes from
  // the colliders' density times their area.
  float mass() const;
  void SetMass(float kilograms);  // also turns automatic mass off
  bool useAutoMass() const { return settings_.autoMass; }
  void SetUseAutoMass(bool automatic);

  float gravityScale() const { return settings_.gravityScale; }
  void SetGravityScale(float scale);
  glm::vec2 linearVelocity() const;
  void SetLinearVelocity(glm::vec2 velocity);
  float angularVelocity() const;  // degrees per second, counter-clockwise
  void SetAngularVelocity(float degreesPerSecond);
  float linearDrag() const { return settings_.linearDrag; }
  void SetLinearDrag(float drag);
  float angularDrag() const { return settings_.angularDrag; }
  void SetAngularDrag(float drag);
  bool freezeRotation() const { return settings_.freezeRotation; }
  void SetFreezeRotation(bool freeze);
  // A body that is not simulated keeps its place, touches nothing and is missed by queries.
  bool isSimulated() const { return settings_.simulated; }
  void SetSimulated(bool simulated);
  bool IsAwake() const;
  void WakeUp();

  glm::vec2 position() const;  // the body's world position (the Transform's, until the first step)
  float rotation() const;      // degrees

  void AddForce(glm::vec2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(glm::vec2 force, glm::vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
  // Carries the body to the pose over the next step, pushing what is in the way (a
  // Transform change would teleport it instead). Its own velocity is restored after.
  void MovePosition(glm::vec2 worldPosition);
  void MoveRotation(float degrees);

  void OnEnable() override;
  void OnDisable() override;

 protected:
  bool WantsTick() const override { return false; }

 private:
  friend class Physics2D;
  friend class Collider2D;

  struct Settings {
    RigidbodyType2D type = RigidbodyType2D::Dynamic;
    float mass = 1;
    bool autoMass = false;
    float gravityScale = 1;
    glm::vec2 velocity{0};
    float angularVelocity = 0;  // degrees per second
    float linearDrag = 0;
    float angularDrag = 0.05f;
    bool freezeRotation = false;
    bool simulated = true;
  };

  void CreateBody();
  void DestroyBody();
  void ResetMass();
  void BeforeStep(float dt);
  void AfterStep();
  void ForgetPhysics() {
    body_ = nullptr;
    system_ = nullptr;
  }

  Settings settings_;
  Physics2D* system_ = nullptr;
  b2Body* body_ = nullptr;
  BodyPose pose_;
  std::optional<glm::vec2> moveTarget_;
  std::optional<float> rotateTarget_;  // radians
  std::optional<glm::vec2> velocityBeforeMove_;
  std::optional<float> spinBeforeMove_;  // radians per second
};

}  // namespace engine
