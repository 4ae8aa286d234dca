// The one singleton pattern: the first to wake holds the slot, a later copy
// stands down before any hook of its own, and the slot empties by itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

// Points at the running fixture's log and is null outside it, so a Director can also live in a
// test that keeps no log.
std::vector<std::string>* g_hooks = nullptr;

// Writes each hook it receives as "object.hook" into one shared list, so the order across several
// copies can be compared.
class Director : public Behaviour {
 public:
  // There is one slot for the whole program, not one per world, so each test relies on the slot
  // being empty again once the earlier world has gone.
  static inline Singleton<Director> Instance;
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDestroy() override { Note("OnDestroy"); }

 protected:
  SingletonSlot* singletonSlot() override { return &Instance; }

 private:
  void Note(const char* hook) {
    if (g_hooks) g_hooks->push_back(name() + "." + hook);
  }
};

class SingletonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetQuiet(true);
    g_hooks = &hooks;
  }
  // The world member is destroyed only after TearDown, so OnDestroy hooks from that point on find
  // no log and write nothing.
  void TearDown() override { g_hooks = nullptr; }
  std::vector<std::string> hooks;
  World world;
};

TEST_F(SingletonTest, ASecondCopyRunsNoHookAndOnlyItsBehaviourGoes) {
  // Made together, as a scene build makes them: both wake in one pass.
  world.BeginBatch();
  Director* first = world.CreateObject("first")->AddComponent<Director>();
  Handle<Director> second = world.CreateObject("second")->AddComponent<Director>()->handle<Director>();
  world.EndBatch();
  EXPECT_EQ(Director::Instance.get(), first);
  // After the batch the copy is already disabled but still exists; its removal waits for the end
  // of the frame.
  EXPECT_FALSE(second->enabled());
  world.Frame(1 / 60.0);

  EXPECT_EQ(hooks, (std::vector<std::string>{"first.Awake", "first.OnEnable", "first.Start", "first.Update"}));
  EXPECT_FALSE(second) << "the copy's behaviour is removed at the end of the frame";
  EXPECT_NE(world.Find("second"), nullptr) << "its object stays";
}

TEST_F(SingletonTest, TheSlotEmptiesWithItsHolderAndTheNextOneTakesIt) {
  GameObject* firstObject = world.CreateObject("first");
  firstObject->AddComponent<Director>();
  world.DestroyImmediate(firstObject);
  EXPECT_EQ(Director::Instance.get(), nullptr);
  EXPECT_FALSE(Director::Instance);
  EXPECT_THROW(Director::Instance->Update(), DeadHandleError);

  Director* next = world.CreateObject("next")->AddComponent<Director>();
  EXPECT_EQ(Director::Instance.get(), next);
  // Outside a batch AddComponent runs Awake and OnEnable at once, while Start waits for a frame,
  // which has not come yet.
  EXPECT_EQ(hooks.back(), "next.OnEnable");
}

// Uses no fixture, because the world has to end inside the test body for the slot to be looked at
// afterwards.
TEST(SingletonLifetime, TheSlotEmptiesWithItsWorld) {
  {
    World world;
    world.CreateObject("first")->AddComponent<Director>();
    ASSERT_TRUE(Director::Instance);
  }
  EXPECT_FALSE(Director::Instance);
}

}  // namespace
