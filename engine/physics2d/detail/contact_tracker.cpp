#include "engine/physics2d/detail/contact_tracker.h"

#include <box2d/b2_contact.h>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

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
ContactSnapshot Snapshot(b2Contact& contact, bool swapped) {
  ContactSnapshot snapshot;
  const int count = contact.GetManifold()->pointCount;
  if (count > 0) {
    b2WorldManifold world;
    contact.GetWorldManifold(&world);
    const glm::vec2 normal = swapped ? -ToGlm(world.normal) : ToGlm(world.normal);
    for (int i = 0; i < count; ++i) snapshot.points.push_back({ToGlm(world.points[i]), normal, world.separations[i]});
  }
  snapshot.velocityA = ToGlm(contact.GetFixtureA()->GetBody()->GetLinearVelocity());
  snapshot.velocityB = ToGlm(contact.GetFixtureB()->GetBody()->GetLinearVelocity());
  if (swapped) std::swap(snapshot.velocityA, snapshot.velocityB);
  return snapshot;
}

// A hook may add or remove components, so each delivery walks a copy of the
// object's list. The copies live on for the next step (one per nesting depth:
// a hook's own exits are delivered inside it), so touching pairs allocate
// nothing once the lists have grown.
class ComponentCopies {
 public:
  using List = std::vector<std::shared_ptr<Behaviour>>;
  List& Take(const List& from) {
    if (depth_ == lists_.size()) lists_.emplace_back();
    List& list = lists_[depth_++];
    list.assign(from.begin(), from.end());
    return list;
  }
  void Give(List& list) {
    list.clear();
    --depth_;
  }

 private:
  std::deque<List> lists_;  // a deeper copy never moves the ones in use
  std::size_t depth_ = 0;
};

ComponentCopies& Copies() {
  static ComponentCopies copies;
  return copies;
}

// The hooks go to the collider's object and, when the body sits on another object, to that one too.
template <typename F>
void SendTo(const ContactParty& party, const char* hook, F&& f) {
  GameObject* const own = party.object.get();
  GameObject* const bodyObject = party.bodyObject.get() != own ? party.bodyObject.get() : nullptr;
  for (GameObject* object : {own, bodyObject}) {
    if (!object || object->IsDestroyed()) continue;
    ComponentCopies::List& components = Copies().Take(object->components());
    for (auto& c : components)
      if (c->isActiveAndEnabled()) Guarded(object->name(), hook, [&] { f(*c); });
    Copies().Give(components);
  }
}

Collision2D CollisionFor(const ContactParty& self, const ContactParty& other, const ContactSnapshot& snapshot,
                         bool selfIsA) {
  Collision2D collision;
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

void SendCollision(ContactPhase phase, const ContactParty& self, Collision2D collision) {
  using Hook = void (Behaviour::*)(Collision2D&);
  static constexpr Hook kHooks[] = {&Behaviour::OnCollisionEnter2D, &Behaviour::OnCollisionStay2D,
                                    &Behaviour::OnCollisionExit2D};
  static constexpr const char* kNames[] = {"OnCollisionEnter2D", "OnCollisionStay2D", "OnCollisionExit2D"};
  const auto i = static_cast<std::size_t>(phase);
  SendTo(self, kNames[i], [&](Behaviour& b) { (b.*kHooks[i])(collision); });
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
    ContactSnapshot fresh = Snapshot(*c, it->first.first != x);
    ContactSnapshot& now = it->second.now;
    now.points.insert(now.points.end(), fresh.points.begin(), fresh.points.end());
    now.velocityA = fresh.velocityA;
    now.velocityB = fresh.velocityB;
  }
}

void ContactTracker::Dispatch() {
  Flush();
  std::vector<Key> staying;
  staying.swap(staying_);
  staying.clear();
  for (const auto& [key, pair] : pairs_)
    if (pair.enteredStep != step_) staying.push_back(key);
  for (const Key& key : staying) {
    const auto it = pairs_.find(key);
    if (it == pairs_.end()) continue;  // ended by an earlier hook
    const Pair& pair = it->second;
    Deliver({Phase::Stay, pair.trigger, pair.a, pair.b, pair.now});
    Flush();
  }
  staying.swap(staying_);
}

void ContactTracker::Flush() {
  // Exits caused by hooks (a collider switched off) go out in the same pass.
  while (!queue_.empty()) {
    std::vector<Event> batch;
    batch.swap(flushed_);
    batch.clear();
    batch.swap(queue_);  // the queue takes the last batch's room
    for (const Event& event : batch) Deliver(event);
    batch.clear();
    batch.swap(flushed_);
  }
}

void ContactTracker::Deliver(const Event& event) {
  if (!event.a.collider || !event.b.collider) return;
  for (const bool selfIsA : {true, false}) {
    const ContactParty& self = selfIsA ? event.a : event.b;
    const ContactParty& other = selfIsA ? event.b : event.a;
    if (event.trigger)
      SendTrigger(event.phase, self, *other.collider);
    else
      SendCollision(event.phase, self, CollisionFor(self, other, event.snapshot, selfIsA));
  }
}

void ContactTracker::Clear() {
  // Swapped out first: letting go of the last reference to an object runs its destructors.
  std::map<Key, Pair> pairs;
  pairs.swap(pairs_);
  std::vector<Event> queue;
  queue.swap(queue_);
}

}  // namespace engine::physics2d_detail
