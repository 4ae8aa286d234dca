// The trigger broad phase must give exactly the events, in exactly the order,
// that testing every pair of colliders would give.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/random/random.h"

using namespace engine;

namespace {

// Must point at a list before the first physics step, since TriggerLog writes through it without a
// check.
std::vector<std::string>* g_events = nullptr;

class TriggerLog : public Behaviour {
 public:
  void OnTriggerEnter(Collider& other) override { Note("enter", other); }
  void OnTriggerStay(Collider& other) override { Note("stay", other); }
  void OnTriggerExit(Collider& other) override { Note("exit", other); }

 private:
  // The receiver comes first and the other collider last, as in "c3 enter c12"; the model builds
  // its strings in the same form.
  void Note(const char* what, Collider& other) { g_events->push_back(name() + " " + what + " " + other.name()); }
};

// Every pair of the step's colliders, in the order the step meets them; pairs
// that stopped touching leave in the order they first touched.
class AllPairsModel {
 public:
  // Works out one step's events from the registered list. Inactive colliders are dropped first,
  // then each pair i < j is tested once, giving an enter or a stay to both sides, and the exits
  // come last. The touching pairs are carried over to the next call, so it must be called exactly
  // once for each physics step.
  std::vector<std::string> Step(const std::vector<Collider*>& registered) {
    std::vector<Collider*> live;
    for (Collider* c : registered)
      if (c->isActiveAndEnabled()) live.push_back(c);
    std::vector<std::string> events;
    std::vector<Pair> still;
    for (std::size_t i = 0; i < live.size(); ++i)
      for (std::size_t j = i + 1; j < live.size(); ++j) {
        Collider* a = live[i];
        Collider* b = live[j];
        // One trigger in the pair is enough; two solid colliders give no events.
        if (!(a->isTrigger || b->isTrigger) || !Touching(*a, *b)) continue;
        // The pair is looked up either way round, because a reordered list can present as (b, a)
        // what was stored as (a, b).
        auto it = std::find_if(touching_.begin(), touching_.end(), [&](const Pair& p) { return p.Is(a, b); });
        const char* what = it == touching_.end() ? "enter" : "stay";
        if (it == touching_.end())
          touching_.push_back({a, b, true});
        else
          it->seen = true;
        events.push_back(a->name() + " " + what + " " + b->name());
        events.push_back(b->name() + " " + what + " " + a->name());
      }
    // A pair not seen in this step exits, either because the boxes moved apart or because one of
    // them is no longer active. The others keep their place in the list with the mark cleared for
    // the next step.
    for (Pair& p : touching_) {
      if (p.seen) {
        still.push_back(p);
        still.back().seen = false;
        continue;
      }
      // Uses the order stored when the pair first touched, which may differ from the present order
      // of the list.
      events.push_back(p.a->name() + " exit " + p.b->name());
      events.push_back(p.b->name() + " exit " + p.a->name());
    }
    touching_ = still;
    return events;
  }

 private:
  struct Pair {
    Collider* a;
    Collider* b;
    bool seen;
    bool Is(const Collider* x, const Collider* y) const { return (a == x && b == y) || (a == y && b == x); }
  };
  // Compares axis-aligned world bounds, edges included: spans 0 to 1 and 1 to 2 on an axis count
  // as touching. A rotated box is therefore judged by the box around it.
  static bool Touching(const Collider& a, const Collider& b) {
    glm::vec3 amin, amax, bmin, bmax;
    a.WorldBounds(amin, amax);
    b.WorldBounds(bmin, bmax);
    return glm::all(glm::lessThanEqual(amin, bmax)) && glm::all(glm::lessThanEqual(bmin, amax));
  }
  std::vector<Pair> touching_;
};

TEST(TriggerBroadPhase, ManyMovingCollidersGiveTheEventsOfEveryPairInTheirOrder) {
  Log::SetQuiet(true);
  World world;
  std::vector<std::string> events;
  g_events = &events;
  Random::InitState(7);
  std::vector<BoxCollider*> boxes;
  for (int i = 0; i < 240; ++i) {
    GameObject* o = world.CreateObject("c" + std::to_string(i));
    o->transform().SetPosition({Random::Range(-15.f, 15.f), Random::Range(-15.f, 15.f), Random::Range(-1.f, 1.f)});
    // Every seventh box is turned, so its world bounds are not simply its size around its
    // position.
    if (i % 7 == 0) o->transform().SetLocalEulerAngles({0, 0, Random::Range(0.f, 90.f)});
    auto* box = o->AddComponent<BoxCollider>();
    box->size = {Random::Range(0.3f, 3.f), Random::Range(0.3f, 3.f), 1};
    // Every third box is a trigger, 80 of the 240, so the scene has trigger pairs, mixed pairs and
    // solid pairs.
    box->isTrigger = i % 3 == 0;
    o->AddComponent<TriggerLog>();
    boxes.push_back(box);
  }
  Physics& physics = Physics::Current();
  AllPairsModel model;
  std::size_t enters = 0, stays = 0, exits = 0;
  for (int step = 0; step < 60; ++step) {
    for (int moves = 0; moves < 40; ++moves) {
      Transform& t = boxes[static_cast<std::size_t>(Random::Range(0, 240))]->transform();
      t.SetPosition(t.position() + glm::vec3(Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f), 0));
    }
    // Switching colliders off and on again also reorders the registered list.
    BoxCollider* toggled = boxes[static_cast<std::size_t>(Random::Range(0, 240))];
    toggled->SetEnabled(!toggled->enabled());

    // The model has to read the colliders before FixedStep and after all the moves, so that both
    // sides work on the same positions and the same list order.
    const std::vector<std::string> expected = model.Step(physics.colliders());
    events.clear();
    physics.FixedStep();
    // Stops at the first difference, because both sides carry their touching pairs forward and
    // later steps would only repeat the error.
    ASSERT_EQ(events, expected) << "step " << step;
    for (const std::string& e : events) {
      // The spaces on both sides match the verb alone; each comparison adds 0 or 1.
      enters += e.find(" enter ") != std::string::npos;
      stays += e.find(" stay ") != std::string::npos;
      exits += e.find(" exit ") != std::string::npos;
    }
  }
  g_events = nullptr;
  // The scene is busy enough that every kind of event happens often.
  EXPECT_GT(enters, 200u);
  EXPECT_GT(stays, 200u);
  EXPECT_GT(exits, 100u);
}

}  // namespace
