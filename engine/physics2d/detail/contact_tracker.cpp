#include "engine/physics2d/detail/contact_tracker.h"

#include <box2d/b2_contact.h>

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
// Appends the contact's points to `into`, and sets its velocities.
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

// Fills the scratch collision in place, so its contact list keeps its room.
void FillCollision(Collision2D& collision, const ContactParty& self, const ContactParty& other,
                   const ContactSnapshot& snapshot, bool selfIsA) {
  collision.collider = other.collider.get();
  collision.otherCollider = self.collider.get();
  collision.rigidbody = other.rigidbody.get();
  collision.otherRigidbody = self.rigidbody.get();
  collision.contacts.clear();
  for (ContactPoint2D point : snapshot.points) {
    if (selfIsA) point.normal = -point.normal;  // from the other side toward this one
    collision.contacts.push_back(point);
  }
  const glm::vec2 selfVelocity = selfIsA ? snapshot.velocityA : snapshot.velocityB;
  const glm::vec2 otherVelocity = selfIsA ? snapshot.velocityB : snapshot.velocityA;
  collision.relativeVelocity = otherVelocity - selfVelocity;
}

}  // namespace

// The hooks go to the collider's object and, when the body sits on another object, to that one too.
template <typename F>
void ContactTracker::SendTo(const ContactParty& party, const char* hook, Scratch& scratch, F&& send) {
  GameObject* const own = party.object.get();
  GameObject* const bodyObject = party.bodyObject.get() != own ? party.bodyObject.get() : nullptr;
  for (GameObject* object : {own, bodyObject}) {
    if (!object || object->IsDestroyed()) continue;
    // A hook may add or remove components: walk a copy.
    scratch.components.assign(object->components().begin(), object->components().end());
    for (auto& c : scratch.components)
      if (c->isActiveAndEnabled()) Guarded(object->name(), hook, [&] { send(*c); });
    scratch.components.clear();
  }
}

void ContactTracker::SendTrigger(ContactPhase phase, const ContactParty& self, Collider2D& other, Scratch& scratch) {
  using Hook = void (Behaviour::*)(Collider2D&);
  static constexpr Hook kHooks[] = {&Behaviour::OnTriggerEnter2D, &Behaviour::OnTriggerStay2D,
                                    &Behaviour::OnTriggerExit2D};
  static constexpr const char* kNames[] = {"OnTriggerEnter2D", "OnTriggerStay2D", "OnTriggerExit2D"};
  const auto i = static_cast<std::size_t>(phase);
  SendTo(self, kNames[i], scratch, [&](Behaviour& b) { (b.*kHooks[i])(other); });
}

void ContactTracker::SendCollision(ContactPhase phase, const ContactParty& self, Scratch& scratch) {
  using Hook = void (Behaviour::*)(Collision2D&);
  static constexpr Hook kHooks[] = {&Behaviour::OnCollisionEnter2D, &Behaviour::OnCollisionStay2D,
                                    &Behaviour::OnCollisionExit2D};
  static constexpr const char* kNames[] = {"OnCollisionEnter2D", "OnCollisionStay2D", "OnCollisionExit2D"};
  const auto i = static_cast<std::size_t>(phase);
  SendTo(self, kNames[i], scratch, [&](Behaviour& b) { (b.*kHooks[i])(scratch.collision); });
}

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
  staying_.clear();
  for (const auto& [key, pair] : pairs_)
    if (pair.enteredStep != step_) staying_.push_back(key);
  for (const Key& key : staying_) {
    const auto it = pairs_.find(key);
    if (it == pairs_.end()) continue;  // ended by an earlier hook
    // Copies, into room kept from the last step: a hook may end this very
    // pair, and the parties keep its objects alive until both sides heard.
    const ContactParty a = it->second.a, b = it->second.b;
    stay_.points.assign(it->second.now.points.begin(), it->second.now.points.end());
    stay_.velocityA = it->second.now.velocityA;
    stay_.velocityB = it->second.now.velocityB;
    Deliver(Phase::Stay, it->second.trigger, a, b, stay_);
    Flush();
  }
}

void ContactTracker::Flush() {
  // Exits caused by hooks (a collider switched off) go out in the same pass.
  while (!queue_.empty()) {
    std::vector<Event> batch;
    batch.swap(queue_);
    for (const Event& event : batch) Deliver(event);
  }
}

void ContactTracker::Deliver(const Event& event) { Deliver(event.phase, event.trigger, event.a, event.b, event.snapshot); }

void ContactTracker::Deliver(Phase phase, bool trigger, const ContactParty& a, const ContactParty& b,
                             const ContactSnapshot& snapshot) {
  if (!a.collider || !b.collider) return;
  if (static_cast<std::size_t>(depth_) == scratch_.size()) scratch_.emplace_back();
  Scratch& scratch = scratch_[static_cast<std::size_t>(depth_)];
  ++depth_;
  for (const bool selfIsA : {true, false}) {
    const ContactParty& self = selfIsA ? a : b;
    const ContactParty& other = selfIsA ? b : a;
    if (trigger) {
      SendTrigger(phase, self, *other.collider, scratch);
    } else {
      FillCollision(scratch.collision, self, other, snapshot, selfIsA);
      SendCollision(phase, self, scratch);
    }
  }
  --depth_;
}

void ContactTracker::Clear() {
  // Swapped out first: letting go of the last reference to an object runs its destructors.
  std::map<Key, Pair> pairs;
  pairs.swap(pairs_);
  std::vector<Event> queue;
  queue.swap(queue_);
}

}  // namespace engine::physics2d_detail
