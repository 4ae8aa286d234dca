/*
 * Keeps a collider's Box2D fixtures in step with its Transform, its fields and the rigidbody that
 * carries it. Sync compares a key of floats with the one stored at the last build: a real
 * difference recreates the fixtures, while a change of friction, bounciness or density is written
 * to the existing ones. The fixtures hang on the nearest live Rigidbody2D's body, or on a static
 * body that the collider creates and destroys itself. Rebuild needs system_, which OnEnable sets
 * and OnDisable or ForgetPhysics clears.
 */
#include "engine/physics2d/collider2d.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/core/float_bits.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics2d/detail/body_sync.h"
#include "engine/physics2d/detail/box2d_bridge.h"
#include "engine/physics2d/detail/fixture_builder.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"

namespace engine {
using namespace physics2d_detail;

namespace {

// Where the collider's local plane lies in its body's frame.
Affine2 RelativeTo(const Transform& transform, const b2Body& body) {
  const glm::mat4 m = transform.localToWorld();
  const b2Transform& xf = body.GetTransform();
  Affine2 r;
  // Axes are directions, so only the body's rotation is undone; the origin also loses its
  // position. Scale stays in the axes: an unrotated body at (3, 0) and a collider at (5, 0) scaled
  // by 2 give x = (2, 0) and origin = (2, 0).
  r.x = ToGlm(b2MulT(xf.q, b2Vec2(m[0].x, m[0].y)));
  r.y = ToGlm(b2MulT(xf.q, b2Vec2(m[1].x, m[1].y)));
  r.origin = ToGlm(b2MulT(xf, b2Vec2(m[3].x, m[3].y)));
  return r;
}

constexpr std::size_t kAxisEntries = 4;    // x and y axes of the placement
constexpr std::size_t kOriginEntries = 2;  // then its origin

// Rounding differs between the Transform and Box2D, by more the farther from the
// world origin; a rebuild ends every contact, so it waits for a real change.
bool KeysMatch(const std::vector<float>& now, const std::vector<float>& built, float reach) {
  if (now.size() != built.size()) return false;
  for (std::size_t i = 0; i < now.size(); ++i) {
    const float a = now[i], b = built[i];
    if (SameBits(a, b)) continue;
    const float scale = std::max(1.f, std::abs(b));
    // The origin's tolerance grows with distance: at reach 1000 it is 0.0001 + 0.001 = 0.0011.
    // Entries after the origin are plain field values, free of that rounding, so theirs is
    // tighter.
    const float tolerance = i < kAxisEntries                    ? 1e-5f * scale
                            : i < kAxisEntries + kOriginEntries ? 1e-4f + 1e-6f * reach
                                                                : 1e-6f * scale;
    // Negated so that a NaN on one side counts as a change; a NaN that stays the same already
    // passed the bit test.
    if (!(std::abs(a - b) <= tolerance)) return false;
  }
  return true;
}

float Reach(const Transform& transform, const b2Body& body) {
  return std::max(glm::length(glm::vec2(transform.position())), glm::length(ToGlm(body.GetPosition())));
}

}  // namespace

GameObject& Collision2D::gameObject() const { return collider->gameObject(); }

Collider2D::~Collider2D() {
  if (system_) system_->RemoveCollider(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return isActiveAndEnabled() ? attached_ : nullptr; }

bool Collider2D::OverlapPoint(glm::vec2 worldPoint) {
  if (!system_) return false;
  system_->SyncIfAutomatic();
  return ContainsPoint(worldPoint);
}

bool Collider2D::ContainsPoint(glm::vec2 worldPoint) const {
  if (!body_ || !body_->IsEnabled()) return false;
  return std::any_of(fixtures_.begin(), fixtures_.end(), [&](b2Fixture* f) { return f->TestPoint(ToB2(worldPoint)); });
}

void Collider2D::OnEnable() {
  system_ = &Physics2D::Of(world());
  system_->AddCollider(*this);
}

void Collider2D::OnDisable() {
  if (!system_) return;
  system_->RemoveCollider(*this);
  system_ = nullptr;
}

Rigidbody2D* Collider2D::FindLiveRigidbody() const {
  // Starts at the collider's own object, so a body there wins over a parent's. One without a Box2D
  // body yet is passed over, since Rebuild would have nothing to hang fixtures on.
  for (const Transform* t = &transform(); t; t = t->parent())
    for (const auto& c : t->gameObject().components())
      if (auto* body = dynamic_cast<Rigidbody2D*>(c.get()); body && body->isActiveAndEnabled() && body->body_)
        return body;
  return nullptr;
}

void Collider2D::Sync(std::vector<float>& scratchKey) {
  // Moving the static body first keeps the placement relative to it unchanged, so a plain move or
  // turn needs no rebuild. A change of scale still shows in the key.
  if (ownBody_) PushTransformIfMoved(*ownBody_, transform(), ownPose_);
  if (!body_ || FindLiveRigidbody() != attached_) {
    Rebuild();
    return;
  }
  WriteKey(scratchKey, *body_);
  if (!KeysMatch(scratchKey, builtKey_, Reach(transform(), *body_))) {
    Rebuild();
    return;
  }
  ApplyMaterialIfChanged();
}

void Collider2D::WriteKey(std::vector<float>& key, b2Body& body) const {
  const Affine2 placement = RelativeTo(transform(), body);
  // The order matters: KeysMatch picks its tolerance by index, four axis entries and then two for
  // the origin.
  key.assign({placement.x.x, placement.x.y, placement.y.x, placement.y.y, placement.origin.x, placement.origin.y,
              isTrigger ? 1.f : 0.f, offset.x, offset.y});
  AppendShapeKey(key);
}

void Collider2D::Rebuild() {
  // Must come first: it needs the old body_ and attached_, which are replaced below.
  ReleaseFixtures();
  attached_ = FindLiveRigidbody();
  if (attached_) {
    body_ = attached_->body_;
  } else {
    const TransformPose pose = ReadTransformPose(transform());
    b2BodyDef def;
    def.type = b2_staticBody;
    // A pose that is not finite leaves the body at Box2D's default, the origin with no rotation,
    // until the Transform gets a usable one.
    if (pose.finite) {
      def.position = ToB2(pose.position);
      def.angle = pose.angle;
    }
    ownBody_ = body_ = system_->box2dWorld().CreateBody(&def);
    RecordPose(*ownBody_, transform(), ownPose_);
  }
  WriteKey(builtKey_, *body_);
  const FixtureMaterial material{friction, bounciness, density, isTrigger};
  FixtureBuilder builder(*body_, RelativeTo(transform(), *body_), material, *this);
  BuildShapes(builder);
  fixtures_ = builder.TakeFixtures();
  if (builder.skippedShapes() > 0)
    Log::Warningf("Physics2D: {} shape(s) of '{}' are too small or not numbers and don't collide",
                  builder.skippedShapes(), name());
  appliedFriction_ = friction;
  appliedBounciness_ = bounciness;
  appliedDensity_ = density;
  if (attached_) attached_->ResetMass();
}

void Collider2D::ReleaseFixtures() {
  // Destroying a touching fixture makes Box2D end its contacts: the exits are queued, not sent here.
  if (body_)
    for (b2Fixture* f : fixtures_) body_->DestroyFixture(f);
  fixtures_.clear();
  if (ownBody_) system_->box2dWorld().DestroyBody(ownBody_);
  ownBody_ = nullptr;
  body_ = nullptr;
  // The former body's mass is reset only after the fixtures are gone, so they no longer count.
  if (Rigidbody2D* was = std::exchange(attached_, nullptr)) was->ResetMass();
}

// Destroys nothing in Box2D. With system_ null, the destructor and OnDisable skip their removal,
// and the null body_ makes a later Sync rebuild.
void Collider2D::ForgetPhysics() {
  fixtures_.clear();
  body_ = ownBody_ = nullptr;
  attached_ = nullptr;
  system_ = nullptr;
}

void Collider2D::ApplyMaterialIfChanged() {
  const bool densityChanged = density != appliedDensity_;
  if (friction == appliedFriction_ && bounciness == appliedBounciness_ && !densityChanged) return;
  for (b2Fixture* f : fixtures_) {
    // Negative values act as 0, but the raw field is what gets remembered below, so a negative one
    // is not applied again at every sync.
    f->SetFriction(std::max(0.f, friction));
    f->SetRestitution(std::max(0.f, bounciness));
    f->SetDensity(std::max(0.f, density));
  }
  // A contact mixes the two materials when it starts; touching ones are told again.
  for (b2ContactEdge* edge = body_->GetContactList(); edge; edge = edge->next) {
    b2Contact* c = edge->contact;
    // A rigidbody's contact list also holds the contacts of its other colliders.
    if (ColliderOf(c->GetFixtureA()) != this && ColliderOf(c->GetFixtureB()) != this) continue;
    c->ResetFriction();
    c->ResetRestitution();
  }
  appliedFriction_ = friction;
  appliedBounciness_ = bounciness;
  appliedDensity_ = density;
  // Box2D does not update a body's mass when a fixture's density changes.
  if (densityChanged && attached_) attached_->ResetMass();
}

}  // namespace engine
