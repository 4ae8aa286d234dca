#include "engine/physics2d/physics2d.h"

#include <box2d/b2_world.h>

#include <algorithm>

#include "engine/core/world.h"
#include "engine/physics2d/detail/body_sync.h"
#include "engine/physics2d/detail/box2d_bridge.h"
#include "engine/physics2d/detail/contact_tracker.h"

namespace engine {
using namespace physics2d_detail;

namespace {

Physics& PhysicsOf(World& world) {
  if (auto* p = world.GetSystem<Physics>()) return *p;
  return world.AddSystem<Physics>();
}

template <typename T>
void Erase(std::vector<T*>& list, T* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

Physics2D::Physics2D(World& world)
    : owner_(world), world_(std::make_unique<b2World>(ToB2(gravity_))), tracker_(std::make_unique<ContactTracker>()) {
  world_->SetContactListener(tracker_.get());
  // So OnPointerDown and the rest also reach objects that only have a 2D collider.
  PhysicsOf(world).AddPicker([this](const Ray& ray) { return PickAlongRay(ray); });
}

Physics2D::~Physics2D() {
  for (Collider2D* c : colliders_) c->ForgetPhysics();
  for (Rigidbody2D* b : bodies_) b->ForgetPhysics();
  colliders_.clear();
  bodies_.clear();
  world_->SetContactListener(nullptr);
  tracker_->Clear();
  world_.reset();
}

Physics2D& Physics2D::Current() { return Of(World::Current()); }

Physics2D& Physics2D::Of(World& world) {
  if (auto* p = world.GetSystem<Physics2D>()) return *p;
  return world.AddSystem<Physics2D>(world);
}

void Physics2D::SetGravity(glm::vec2 gravity) {
  gravity_ = gravity;
  world_->SetGravity(ToB2(gravity));
  // Sleeping bodies would not notice the change.
  for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

void Physics2D::AddCollider(Collider2D& collider) {
  colliders_.push_back(&collider);
  collider.Rebuild();
}

void Physics2D::RemoveCollider(Collider2D& collider) {
  collider.ReleaseFixtures();
  Erase(colliders_, &collider);
}

void Physics2D::AddBody(Rigidbody2D& body) {
  bodies_.push_back(&body);
  // Colliders below it that had a static body (or a farther body) now belong to it.
  for (Collider2D* c : colliders_)
    if (c->FindLiveRigidbody() != c->attached_) c->Rebuild();
}

void Physics2D::RemoveBody(Rigidbody2D& body, bool reattachColliders) {
  std::vector<Collider2D*> orphans;
  for (Collider2D* c : colliders_) {
    if (c->attached_ != &body) continue;
    c->ReleaseFixtures();
    orphans.push_back(c);
  }
  body.DestroyBody();
  Erase(bodies_, &body);
  // Without reattaching, the next sync finds them without a body and rebuilds them.
  if (reattachColliders)
    for (Collider2D* c : orphans) c->Rebuild();
}

void Physics2D::SyncTransforms() {
  for (Rigidbody2D* b : bodies_) PushTransformIfMoved(*b->body_, b->transform(), b->pose_);
  for (Collider2D* c : colliders_) c->Sync(scratchKey_);
}

void Physics2D::FixedStep() {
  const float dt = owner_.time().fixedDeltaTime();
  SyncTransforms();
  for (Rigidbody2D* b : bodies_) b->BeforeStep(dt);
  tracker_->BeginStep();
  world_->Step(dt, std::max(1, velocityIterations), std::max(1, positionIterations));
  for (Rigidbody2D* b : bodies_) b->AfterStep();
  // Hooks run only now, with Box2D at rest and every Transform written back.
  tracker_->RefreshTouching(*world_);
  tracker_->Dispatch();
}

}  // namespace engine
