#pragma once
// Collects Box2D's begin and end contacts per collider pair and sends the
// hooks later, outside Box2D: a hook may destroy an object, and Box2D must not
// be touched from inside its own callbacks.
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/physics2d/collision2d.h"

namespace engine::physics2d_detail {

// One side of a pair. Holding these keeps the objects' memory valid until every
// hook about the pair is out, even when a hook destroys one of them.
struct ContactParty {
  std::shared_ptr<Collider2D> collider;
  std::shared_ptr<GameObject> object;
  std::shared_ptr<Rigidbody2D> rigidbody;
  std::shared_ptr<GameObject> bodyObject;
};

enum class ContactPhase { Enter, Stay, Exit };

// Contact data in the frame of side a of a pair.
struct ContactSnapshot {
  std::vector<ContactPoint2D> points;  // normals from a toward b
  glm::vec2 velocityA{0};
  glm::vec2 velocityB{0};
};

class ContactTracker final : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  void BeginStep() { ++step_; }
  // Fresh contact points and velocities for every touching pair, for the stays.
  void RefreshTouching(b2World& world);
  // Sends what was collected, then a stay for each pair that was already touching.
  void Dispatch();
  void Clear();

 private:
  using Key = std::pair<const Collider2D*, const Collider2D*>;
  using Phase = ContactPhase;
  struct Pair {
    ContactParty a, b;
    int touchingFixtures = 0;  // a collider may have several fixtures
    bool trigger = false;
    long long enteredStep = 0;
    ContactSnapshot now;
  };
  struct Event {
    Phase phase;
    bool trigger;
    ContactParty a, b;
    ContactSnapshot snapshot;
  };

  void Flush();
  void Deliver(Phase phase, bool trigger, const ContactParty& a, const ContactParty& b,
               const ContactSnapshot& snapshot);

  // One stay pass: the pairs to tell, and a copy of the one being told, since
  // a hook may end that pair (a collider destroyed at once) while it is told.
  // One pass per level of nesting (a hook that steps the physics again); the
  // passes keep their room from step to step.
  struct StayPass {
    std::vector<Key> keys;
    Pair told;
  };

  std::map<Key, Pair> pairs_;
  std::vector<Event> queue_;
  std::vector<Event> flushing_;
  std::vector<std::unique_ptr<StayPass>> stayPasses_;
  std::size_t stayDepth_ = 0;
  long long step_ = 0;
};

}  // namespace engine::physics2d_detail
