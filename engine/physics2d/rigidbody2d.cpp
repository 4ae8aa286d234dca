/*
 * Ties a component and its Transform to a Box2D body. The settings outlive the body: setters write
 * them first and then the body if there is one, creation reads them, and destruction saves the
 * velocities back. Angles are degrees towards callers and radians towards Box2D. Move targets
 * become velocities in BeforeStep, and AfterStep puts the old ones back, so the two must bracket a
 * step.
 */
#include "engine/physics2d/rigidbody2d.h"

#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/detail/body_sync.h"
#include "engine/physics2d/detail/box2d_bridge.h"
#include "engine/physics2d/physics2d.h"

namespace engine {
using namespace physics2d_detail;

namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.f;
constexpr float kMinimumMass = 1e-4f;

b2BodyType BodyTypeOf(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Dynamic: return b2_dynamicBody;
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
  }
  return b2_dynamicBody;
}

// Box2D asserts on negative or non-numeric damping.
float ValidDrag(float drag) { return std::isfinite(drag) ? std::max(0.f, drag) : 0.f; }

// The remainder keeps its sign and stays within one full turn, so a single correction is enough.
// In degrees, 350 to 10 gives -340, which becomes +20. A body that has spun many times still takes
// the short way.
float ShortestTurn(float from, float to) {
  const float twoPi = 2 * std::numbers::pi_v<float>;
  float d = std::fmod(to - from, twoPi);
  if (d > std::numbers::pi_v<float>) d -= twoPi;
  if (d < -std::numbers::pi_v<float>) d += twoPi;
  return d;
}

}  // namespace

Rigidbody2D::~Rigidbody2D() {
  // The pointer is null once the component was disabled or told to forget its physics, and then
  // there is nothing to remove.
  if (system_) system_->RemoveBody(*this, false);
}

void Rigidbody2D::OnEnable() {
  // Must come first, since CreateBody makes the body in this system's world.
  system_ = &Physics2D::Of(world());
  CreateBody();
  system_->AddBody(*this);
}

void Rigidbody2D::OnDisable() {
  if (!system_) return;
  system_->RemoveBody(*this, true);
  system_ = nullptr;
}

void Rigidbody2D::CreateBody() {
  const TransformPose pose = ReadTransformPose(transform());
  b2BodyDef def;
  def.type = BodyTypeOf(settings_.type);
  // A pose that is not finite is left out, so the body starts at Box2D's default, the origin with
  // no rotation.
  if (pose.finite) {
    def.position = physics2d_detail::ToB2(pose.position);
    def.angle = pose.angle;
  }
  def.linearVelocity = physics2d_detail::ToB2(settings_.velocity);
  def.angularVelocity = settings_.angularVelocity * kRadiansPerDegree;
  def.linearDamping = ValidDrag(settings_.linearDrag);
  def.angularDamping = ValidDrag(settings_.angularDrag);
  def.fixedRotation = settings_.freezeRotation;
  def.gravityScale = settings_.gravityScale;
  def.enabled = settings_.simulated;
  // The body holds this component's address, so the component must stay at that address while the
  // body exists.
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  body_ = system_->box2dWorld().CreateBody(&def);
  RecordPose(*body_, transform(), pose_);
  ResetMass();
}

void Rigidbody2D::DestroyBody() {
  if (!body_) return;
  // Kept, so a body switched off and on again carries on as it was.
  settings_.velocity = ToGlm(body_->GetLinearVelocity());
  settings_.angularVelocity = body_->GetAngularVelocity() / kRadiansPerDegree;
  system_->box2dWorld().DestroyBody(body_);
  body_ = nullptr;
  // A target left over from before must not move the body once it is created again.
  moveTarget_.reset();
  rotateTarget_.reset();
}

void Rigidbody2D::ResetMass() {
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  // Density is a plain field, picked up by the next step; mass work can't wait for it.
  for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext())
    if (const Collider2D* c = ColliderOf(f)) f->SetDensity(std::max(0.f, c->density));
  // Recomputes mass, centre and inertia from the fixtures, dropping any mass set earlier. With
  // automatic mass that is already the answer.
  body_->ResetMassData();
  if (settings_.autoMass) return;
  // Keep the shape's spread of mass (its centre and inertia), scaled to the mass asked for.
  b2MassData data;
  body_->GetMassData(&data);
  const float target = settings_.mass;
  // Box2D gives the inertia about the body's origin, so the centre's share is taken off, the rest
  // scaled, and the share for the new mass added back. Mass 2, inertia 3 and a centre 1 away leave
  // 3 - 2 = 1; for a target of 4 that doubles to 2, and 2 + 4 = 6 is set. The check on the mass
  // avoids a division by zero.
  const float centreSquared = b2Dot(data.center, data.center);
  float inertiaAtCentre = data.mass > 0 ? (data.I - data.mass * centreSquared) * (target / data.mass) : 0;
  // Box2D asserts when the inertia about the centre rounds to zero or below.
  if (!(inertiaAtCentre > 1e-6f * std::max(1.f, target * centreSquared))) inertiaAtCentre = 0;
  data.mass = target;
  // Zero inertia makes Box2D treat the body as one that torque cannot turn.
  data.I = inertiaAtCentre > 0 ? inertiaAtCentre + target * centreSquared : 0;
  body_->SetMassData(&data);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  settings_.type = type;
  if (!body_) return;
  body_->SetType(BodyTypeOf(type));
  // Box2D recomputes the mass from the fixtures when the type changes, so a mass set by hand has
  // to be applied again.
  ResetMass();
}

float Rigidbody2D::mass() const {
  if (body_ && body_->GetType() == b2_dynamicBody) return body_->GetMass();
  // Automatic mass is known only from a dynamic body's fixtures, so without one it reads as zero.
  return settings_.autoMass ? 0.f : settings_.mass;
}

void Rigidbody2D::SetMass(float kilograms) {
  // A mass of -5 becomes 1e-4, while NaN or infinity becomes 1.
  settings_.mass = std::isfinite(kilograms) ? std::max(kMinimumMass, kilograms) : 1.f;
  // Cleared before ResetMass, which would otherwise return before applying the new mass.
  settings_.autoMass = false;
  ResetMass();
}

void Rigidbody2D::SetUseAutoMass(bool automatic) {
  settings_.autoMass = automatic;
  ResetMass();
}

void Rigidbody2D::SetGravityScale(float scale) {
  settings_.gravityScale = scale;
  if (body_) body_->SetGravityScale(scale);
}

// Steps change the body's velocity without touching the settings, so the body is asked whenever it
// exists.
glm::vec2 Rigidbody2D::linearVelocity() const { return body_ ? ToGlm(body_->GetLinearVelocity()) : settings_.velocity; }

void Rigidbody2D::SetLinearVelocity(glm::vec2 velocity) {
  settings_.velocity = velocity;
  if (body_) body_->SetLinearVelocity(physics2d_detail::ToB2(velocity));
}

float Rigidbody2D::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() / kRadiansPerDegree : settings_.angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  settings_.angularVelocity = degreesPerSecond;
  if (body_) body_->SetAngularVelocity(degreesPerSecond * kRadiansPerDegree);
}

void Rigidbody2D::SetLinearDrag(float drag) {
  settings_.linearDrag = ValidDrag(drag);
  if (body_) body_->SetLinearDamping(settings_.linearDrag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
  settings_.angularDrag = ValidDrag(drag);
  if (body_) body_->SetAngularDamping(settings_.angularDrag);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  settings_.freezeRotation = freeze;
  if (!body_) return;
  body_->SetFixedRotation(freeze);  // resets the mass data
  ResetMass();
}

void Rigidbody2D::SetSimulated(bool simulated) {
  settings_.simulated = simulated;
  if (body_) body_->SetEnabled(simulated);  // switching off ends its contacts
}

bool Rigidbody2D::IsAwake() const { return body_ && body_->IsAwake(); }

void Rigidbody2D::WakeUp() {
  if (body_) body_->SetAwake(true);
}

glm::vec2 Rigidbody2D::position() const {
  return body_ ? ToGlm(body_->GetPosition()) : glm::vec2(transform().position());
}

float Rigidbody2D::rotation() const {
  const float radians = body_ ? body_->GetAngle() : ZAngle(transform().rotation());
  return radians / kRadiansPerDegree;
}

void Rigidbody2D::AddForce(glm::vec2 force, ForceMode2D mode) {
  // Unlike the setters, a force without a body is dropped, not kept for later. The true passed
  // below wakes a sleeping body.
  if (!body_) return;
  if (mode == ForceMode2D::Impulse)
    body_->ApplyLinearImpulseToCenter(physics2d_detail::ToB2(force), true);
  else
    body_->ApplyForceToCenter(physics2d_detail::ToB2(force), true);
}

void Rigidbody2D::AddForceAtPosition(glm::vec2 force, glm::vec2 worldPoint, ForceMode2D mode) {
  if (!body_) return;
  // A point away from the centre of mass makes the body spin as well as move.
  const b2Vec2 f = physics2d_detail::ToB2(force), p = physics2d_detail::ToB2(worldPoint);
  if (mode == ForceMode2D::Impulse)
    body_->ApplyLinearImpulse(f, p, true);
  else
    body_->ApplyForce(f, p, true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!body_) return;
  if (mode == ForceMode2D::Impulse)
    body_->ApplyAngularImpulse(torque, true);
  else
    body_->ApplyTorque(torque, true);
}

void Rigidbody2D::MovePosition(glm::vec2 worldPosition) {
  // Works without a body too: the target waits for the next BeforeStep. A position that is not
  // finite leaves an earlier target in force.
  if (IsFinite(worldPosition)) moveTarget_ = worldPosition;
}

void Rigidbody2D::MoveRotation(float degrees) {
  if (std::isfinite(degrees)) rotateTarget_ = degrees * kRadiansPerDegree;
}

void Rigidbody2D::BeforeStep(float dt) {
  if (!moveTarget_ && !rotateTarget_) return;
  const b2Vec2 at = body_->GetPosition();
  const float angle = body_->GetAngle();
  // A step of zero length is handled here too, as the velocities below divide by dt.
  if (body_->GetType() == b2_staticBody || dt <= 0) {
    // Nothing moves a static body over a step; it goes there at once.
    body_->SetTransform(moveTarget_ ? physics2d_detail::ToB2(*moveTarget_) : at, rotateTarget_.value_or(angle));
    moveTarget_.reset();
    rotateTarget_.reset();
    return;
  }
  if (moveTarget_) {
    velocityBeforeMove_ = ToGlm(body_->GetLinearVelocity());
    // The speed that covers the distance in one step: 0.5 m in 0.02 s needs 25 m/s.
    body_->SetLinearVelocity(physics2d_detail::ToB2((*moveTarget_ - ToGlm(at)) / dt));
  }
  if (rotateTarget_) {
    spinBeforeMove_ = body_->GetAngularVelocity();
    body_->SetAngularVelocity(ShortestTurn(angle, *rotateTarget_) / dt);
  }
  // A sleeping body is not moved by the step, so it would miss its target.
  body_->SetAwake(true);
  moveTarget_.reset();
  rotateTarget_.reset();
}

void Rigidbody2D::AfterStep() {
  // The exchange empties the saved value, so it is restored once and later steps keep their own
  // result. What contacts did to the velocity during the carried step is discarded.
  if (velocityBeforeMove_) body_->SetLinearVelocity(physics2d_detail::ToB2(*std::exchange(velocityBeforeMove_, {})));
  if (spinBeforeMove_) body_->SetAngularVelocity(*std::exchange(spinBeforeMove_, {}));
  PullTransformIfMoved(*body_, transform(), pose_);
}

}  // namespace engine
