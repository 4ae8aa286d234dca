// One manager of each kind survives for the run; later copies remove themselves without ever
// ticking.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "platform/sdk_singleton.h"
#include "platform_test_support.h"

namespace {

// Counts how often each hook runs. The base decides who gets them: the first instance receives
// Awake, Start and Update, while a later copy is disabled and receives none of these, nor
// OnDestroy when it goes.
class AdsManager final : public platform::SdkSingleton<AdsManager> {
 public:
  int singletonAwakes = 0;
  int starts = 0;
  int updates = 0;
  // Static, so they can be read after an instance is gone and they add up over all copies. They
  // also outlast each test, which is why SetUp sets them back to zero.
  static inline int allSingletonAwakes = 0;
  static inline int destroyedInstances = 0;

 protected:
  void Awake() override {
    ++singletonAwakes;
    ++allSingletonAwakes;
  }
  void OnDestroy() override { ++destroyedInstances; }
  void Start() override { ++starts; }
  void Update() override { ++updates; }
};

class SoundManager final : public platform::SdkSingleton<SoundManager> {};

class SdkSingletonTest : public platform_test::QuietTest {
 protected:
  void SetUp() override {
    AdsManager::allSingletonAwakes = 0;
    AdsManager::destroyedInstances = 0;
    world_.RegisterScene("map", [this] { mapCopy_ = AddManager("map managers"); });
    // A handle: the engine may destroy the copy as soon as the load ends or at the end of the frame.
    world_.RegisterScene("level", [this] { levelCopy_ = AddManager("level managers")->handle<AdsManager>(); });
  }
  // The base has already accepted or rejected the component when AddComponent returns, so callers
  // can check Instance() and enabled() without running a frame.
  AdsManager* AddManager(const char* objectName) { return world_.CreateObject(objectName)->AddComponent<AdsManager>(); }

  engine::World world_;
  AdsManager* mapCopy_ = nullptr;
  // Turns false once its component is destroyed, whereas a raw pointer such as mapCopy_ could not
  // be tested after that.
  engine::Handle<AdsManager> levelCopy_;
};

TEST_F(SdkSingletonTest, FirstInstanceSurvivesSceneLoadsAndLaterCopiesDestroyThemselves) {
  ASSERT_TRUE(world_.LoadSceneNow("map"));
  AdsManager* first = mapCopy_;
  EXPECT_EQ(AdsManager::Instance(), first);
  EXPECT_EQ(first->singletonAwakes, 1);

  ASSERT_TRUE(world_.LoadSceneNow("level"));
  // Fatal, because the lines below read through first and would touch a dead object if the load
  // had destroyed it.
  ASSERT_FALSE(first->IsDestroyed()) << "the instance's object must be kept across scene loads";
  EXPECT_EQ(first->gameObject().sceneName(), "DontDestroyOnLoad");
  EXPECT_EQ(AdsManager::Instance(), first);
  EXPECT_EQ(AdsManager::allSingletonAwakes, 1);

  world_.Frame(0.02);
  EXPECT_FALSE(levelCopy_) << "the copy's object is gone by the end of the frame";
  EXPECT_EQ(world_.Find("level managers"), nullptr);
  EXPECT_EQ(AdsManager::Instance(), first);
  EXPECT_EQ(first->starts, 1);
  EXPECT_EQ(first->updates, 1);
  // Two managers were created and one destroyed by now, but the hook reports only the end of the
  // instance. A game that releases its SDK state there is not upset by a duplicate going away.
  EXPECT_EQ(AdsManager::destroyedInstances, 0) << "a copy going is not the instance going";
}

TEST_F(SdkSingletonTest, CopyNeverStartsOrUpdates) {
  AdsManager* first = AddManager("first");
  AdsManager* copy = AddManager("copy");
  EXPECT_EQ(AdsManager::Instance(), first);
  EXPECT_FALSE(copy->enabled());
  EXPECT_EQ(copy->singletonAwakes, 0);
  // Both objects are still there during this frame; only the instance may tick.
  world_.Step(0.02);
  EXPECT_EQ(first->updates, 1);
  EXPECT_EQ(copy->starts, 0);
  EXPECT_EQ(copy->updates, 0);
  // Taken while the copy is still alive. EndFrame destroys it, after which the raw pointer must
  // not be used and only the handle can tell that it has gone. Step and EndFrame are called
  // separately here to leave room for the checks between them.
  const engine::Handle<AdsManager> copyHandle = copy->handle<AdsManager>();
  world_.EndFrame();
  EXPECT_FALSE(copyHandle);
  EXPECT_EQ(AdsManager::Instance(), first);
}

TEST_F(SdkSingletonTest, DestroyedInstanceFreesTheSlotForTheNextOne) {
  AdsManager* first = AddManager("first");
  world_.Destroy(&first->gameObject());
  // The frame lets the destruction finish. After it first dangles, so the checks go through
  // Instance() and the static counter.
  world_.Frame(0.02);
  EXPECT_EQ(AdsManager::Instance(), nullptr);
  EXPECT_EQ(AdsManager::destroyedInstances, 1);

  AdsManager* next = AddManager("next");
  EXPECT_EQ(AdsManager::Instance(), next);
  EXPECT_EQ(next->singletonAwakes, 1);
}

TEST_F(SdkSingletonTest, EachTypeHasItsOwnInstance) {
  // Both managers are first of their kind. If the slot were shared between types, the sound
  // manager would be taken for a copy and disabled.
  AdsManager* ads = AddManager("ads");
  SoundManager* sound = world_.CreateObject("sound")->AddComponent<SoundManager>();
  EXPECT_EQ(AdsManager::Instance(), ads);
  EXPECT_EQ(SoundManager::Instance(), sound);
  EXPECT_TRUE(sound->enabled());
}

// Uses no fixture, because the world has to end inside the test: the inner scope destroys it
// without a Destroy call on the object, and the slot must still be cleared. A stale pointer there
// would make the next world's first manager look like a copy.
TEST(SdkSingletonLifetime, InstanceGoesWithItsWorld) {
  {
    engine::World world;
    world.CreateObject("ads")->AddComponent<AdsManager>();
    ASSERT_NE(AdsManager::Instance(), nullptr);
  }
  EXPECT_EQ(AdsManager::Instance(), nullptr);
}

}  // namespace
