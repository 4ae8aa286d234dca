#include "engine/physics2d/detail/contact_tracker.h"

#include <box2d/b2_contact.h>

#include <deque>
#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/detail/box2d_bridge.h"
#include "engine/physics2d/rigidbody2d.h"

namespace engine::physics2d_detail {
namespace {

std::pair<const Collider2D*, const Collider2D*> Ordered(const Collider2D* x, const Collider2D* y) {
  return std::less<const Collider2D*>()(x, y) ? std::make_pair(x, y) : std::make_pair(y, x);
}

template <typename T>
std::shared_ptr<T> SharedOf(T& component) {
  return std::static_pointer_cast<T>(component.weak_from_this().lock());
}

ContactParty MakeParty(Collider2D& collider) {
  ContactParty party;
  party.collider = SharedOf(collider);
  party.object = collider.gameObject().weak_from_this().lock();
  if (Rigidbody2D* body = collider.attachedRigidbody()) {
    party.rigidbody = SharedOf(*body);
    party.bodyObject = body->gameObject().weak_from_this().lock();
  }
  return party;
}

// Box2D's normal points from fixture A to fixture B; swapped when the pair's side a is fixture B.
// Adds the contact's points to `into` and takes its velocities: a pair touching
// through several fixtures gathers them all, into room kept from step to step.
void AppendSnapshot(b2Contact& contact, bool swapped, ContactSnapshot& into) {
  const int count = contact.GetManifold()->pointCount;
  if (count > 0) {
    b2WorldManifold world;
    contact.GetWorldManifold(&world);
    const glm::vec2 normal = swapped ? -ToGlm(world.normal) : ToGlm(world.normal);
    for (int i = 0; i < count; ++i) into.points.push_back({ToGlm(world.points[i]), normal, world.separations[i]});
  }
  into.velocityA = ToGlm(contact.GetFixtureA()->GetBody()->GetLinearVelocity());
  into.velocityB = ToGlm(contact.GetFixtureB()->GetBody()->GetLinearVelocity());
  if (swapped) std::swap(into.velocityA, into.velocityB);
}

ContactSnapshot Snapshot(b2Contact& contact, bool swapped) {
  ContactSnapshot snapshot;
  AppendSnapshot(contact, swapped, snapshot);
  return snapshot;
}

// A hook may add or remove components, so each object's list is copied
// before the hooks run. The copies reuse buffers kept from step to step, one
// per level of nesting (a hook that steps or queries the physics again).
class ComponentSnapshots {
 public:
  std::vector<std::shared_ptr<Behaviour>>& Take(const GameObject& object) {
    if (depth_ == buffers_.size()) buffers_.emplace_back();
    auto& buffer = buffers_[depth_++];
    buffer.assign(object.components().begin(), object.components().end());
    return buffer;
  }
  void Give(std::vector<std::shared_ptr<Behaviour>>& buffer) {
    buffer.clear();  // lets go of the components, keeps the room
    --depth_;
  }

 private:
  std::vector<std::vector<std::shared_ptr<Behaviour>>> buffers_;
  std::size_t depth_ = 0;
};

ComponentSnapshots& Snapshots() {
  static ComponentSnapshots snapshots;
  return snapshots;
}

// The hooks go to the collider's object and, when the body sits on another object, to that one too.
template <typename F>
void SendTo(const ContactParty& party, const char* hook, F&& f) {
  GameObject* const own = party.object.get();
  GameObject* const bodyObject = party.bodyObject.get() != own ? party.bodyObject.get() : nullptr;
  for (GameObject* object : {own, bodyObject}) {
    if (!object || object->IsDestroyed()) continue;
    auto& components = Snapshots().Take(*object);
    for (auto& c : components)
      if (c->isActiveAndEnabled()) Guarded(object->name(), hook, [&] { f(*c); });
    Snapshots().Give(components);
  }
}

// The collision a hook is told of is filled in place, so its contact list
// keeps its room from step to step; one per level of nesting (a hook that
// steps or queries the physics again), handed back once the hooks have run.
class CollisionBuffers {
 public:
  Collision2D& Take() {
    if (depth_ == buffers_.size()) buffers_.emplace_back();
    return buffers_[depth_++];
  }
  void Give() { --depth_; }

 private:
  std::deque<Collision2D> buffers_;  // a deeper one never moves those in use
  std::size_t depth_ = 0;
};

CollisionBuffers& Collisions() {
  static CollisionBuffers buffers;
  return buffers;
}

Collision2D& CollisionFor(const ContactParty& self, const ContactParty& other, const ContactSnapshot& snapshot,
                          bool selfIsA) {
  Collision2D& collision = Collisions().Take();
  collision.contacts.clear();
  collision.collider = other.collider.get();
  collision.otherCollider = self.collider.get();
  collision.rigidbody = other.rigidbody.get();
  collision.otherRigidbody = self.rigidbody.get();
  for (ContactPoint2D point : snapshot.points) {
    if (selfIsA) point.normal = -point.normal;  // from the other side toward this one
    collision.contacts.push_back(point);
  }
  const glm::vec2 selfVelocity = selfIsA ? snapshot.velocityA : snapshot.velocityB;
  const glm::vec2 otherVelocity = selfIsA ? snapshot.velocityB : snapshot.velocityA;
  collision.relativeVelocity = otherVelocity - selfVelocity;
  return collision;
}

void SendTrigger(ContactPhase phase, const ContactParty& self, Collider2D& other) {
  using Hook = void (Behaviour::*)(Collider2D&);
  static constexpr Hook kHooks[] = {&Behaviour::OnTriggerEnter2D, &Behaviour::OnTriggerStay2D,
                                    &Behaviour::OnTriggerExit2D};
  static constexpr const char* kNames[] = {"OnTriggerEnter2D", "OnTriggerStay2D", "OnTriggerExit2D"};
  const auto i = static_cast<std::size_t>(phase);
  SendTo(self, kNames[i], [&](Behaviour& b) { (b.*kHooks[i])(other); });
}

// Takes the collision CollisionFor filled and gives it back afterwards.
void SendCollision(ContactPhase phase, const ContactParty& self, Collision2D& collision) {
  using Hook = void (Behaviour::*)(Collision2D&);
  static constexpr Hook kHooks[] = {&Behaviour::OnCollisionEnter2D, &Behaviour::OnCollisionStay2D,
                                    &Behaviour::OnCollisionExit2D};
  static constexpr const char* kNames[] = {"OnCollisionEnter2D", "OnCollisionStay2D", "OnCollisionExit2D"};
  const auto i = static_cast<std::size_t>(phase);
  SendTo(self, kNames[i], [&](Behaviour& b) { (b.*kHooks[i])(collision); });
  Collisions().Give();
}

}  // namespace

void ContactTracker::BeginContact(b2Contact* contact) {
  Collider2D* x = ColliderOf(contact->GetFixtureA());
  Collider2D* y = ColliderOf(contact->GetFixtureB());
  if (!x || !y || x == y) return;
  const Key key = Ordered(x, y);
  Pair& pair = pairs_[key];
  if (++pair.touchingFixtures > 1) return;
  const bool swapped = key.first != x;
  pair.a = MakeParty(swapped ? *y : *x);
  pair.b = MakeParty(swapped ? *x : *y);
  pair.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
  pair.enteredStep = step_;
  pair.now = Snapshot(*contact, swapped);
  queue_.push_back({Phase::Enter, pair.trigger, pair.a, pair.b, pair.now});
}

void ContactTracker::EndContact(b2Contact* contact) {
  Collider2D* x = ColliderOf(contact->GetFixtureA());
  Collider2D* y = ColliderOf(contact->GetFixtureB());
  const auto it = pairs_.find(Ordered(x, y));
  if (it == pairs_.end() || --it->second.touchingFixtures > 0) return;
  Pair& pair = it->second;
  ContactSnapshot parting = Snapshot(*contact, it->first.first != x);
  parting.points.clear();
  queue_.push_back({Phase::Exit, pair.trigger, std::move(pair.a), std::move(pair.b), std::move(parting)});
  pairs_.erase(it);
}

void ContactTracker::RefreshTouching(b2World& world) {
  for (auto& [key, pair] : pairs_) pair.now.points.clear();
  for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
    if (!c->IsTouching()) continue;
    Collider2D* x = ColliderOf(c->GetFixtureA());
    const auto it = pairs_.find(Ordered(x, ColliderOf(c->GetFixtureB())));
    if (it == pairs_.end()) continue;
    AppendSnapshot(*c, it->first.first != x, it->second.now);
  }
}

void ContactTracker::Dispatch() {
  Flush();
  if (stayDepth_ == stayPasses_.size()) stayPasses_.push_back(std::make_unique<StayPass>());
  StayPass& pass = *stayPasses_[stayDepth_++];
  pass.keys.clear();
  for (const auto& [key, pair] : pairs_)
    if (pair.enteredStep != step_) pass.keys.push_back(key);
  for (const Key& key : pass.keys) {
    const auto it = pairs_.find(key);
    if (it == pairs_.end()) continue;  // ended by an earlier hook
    pass.told = it->second;            // copy-assignment keeps the copy's room
    Deliver(Phase::Stay, pass.told.trigger, pass.told.a, pass.told.b, pass.told.now);
    Flush();
  }
  --stayDepth_;
}

void ContactTracker::Flush() {
  // Exits caused by hooks (a collider switched off) go out in the same pass.
  // The two buffers trade places and keep their room. Flush never runs
  // inside itself: hooks only add to queue_.
  while (!queue_.empty()) {
    flushing_.swap(queue_);
    for (const Event& event : flushing_) Deliver(event.phase, event.trigger, event.a, event.b, event.snapshot);
    flushing_.clear();
  }
}

void ContactTracker::Deliver(Phase phase, bool trigger, const ContactParty& a, const ContactParty& b,
                             const ContactSnapshot& snapshot) {
  if (!a.collider || !b.collider) return;
  for (const bool selfIsA : {true, false}) {
    const ContactParty& self = selfIsA ? a : b;
    const ContactParty& other = selfIsA ? b : a;
    if (trigger)
      SendTrigger(phase, self, *other.collider);
    else
      SendCollision(phase, self, CollisionFor(self, other, snapshot, selfIsA));
  }
}

void ContactTracker::Clear() {
  // Swapped out first: letting go of the last reference to an object runs its destructors.
  std::map<Key, Pair> pairs;
  pairs.swap(pairs_);
  std::vector<Event> queue;
  queue.swap(queue_);
  std::vector<Event> flushing;
  flushing.swap(flushing_);
}

}  // namespace engine::physics2d_detail
