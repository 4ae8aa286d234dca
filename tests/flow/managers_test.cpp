/*
 * Checks how one-per-game behaviours are created, found again and made to give way, and how scene
 * changes are requested. The fixture supplies a world, an in-memory store and a quiet log, and
 * each test registers the scenes it will load. LoadSceneNow takes effect at once, while requests
 * made through SceneLoader or ButtonLoadScene, like the removal of a duplicate, are checked after
 * a frame has run.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/store/prefs.h"
#include "game/managers/manager.h"
#include "game/utilities/scene_loader.h"

using namespace engine;

// Counts its own Awake calls, so a test can tell a manager that took charge from a duplicate that
// was turned away.
class VibrationTestManager : public Manager<VibrationTestManager> {
 public:
  int awakes = 0;

 protected:
  void Awake() override { ++awakes; }
};

namespace {

struct ManagersTest : ::testing::Test {
  ManagersTest() {
    Log::SetQuiet(true);
    // The store is declared further down but already exists here, since member initialisers run
    // before the constructor body.
    Prefs::Install(store.get());
  }
  ~ManagersTest() override { Prefs::Install(nullptr); }
  std::unique_ptr<PersistentStore> store = PersistentStore::InMemory();
  World world;
};

// The first request creates both object and behaviour and wakes it once. The second returns the
// same pointer, and the object count of 1 shows that nothing else was made.
TEST_F(ManagersTest, ManagerIsMadeOnDemandNamedAfterItsTypeAndReturnedAgain) {
  VibrationTestManager* m = VibrationTestManager::Instance();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->gameObject().name(), "VibrationTestManager");
  EXPECT_EQ(m->awakes, 1);
  EXPECT_EQ(VibrationTestManager::Instance(), m);
  EXPECT_EQ(world.ObjectCount(), 1u);
}

TEST_F(ManagersTest, ManagerPlacedInTheSceneIsFoundAndALaterOneStandsDown) {
  world.RegisterScene("Level", [] { GameObject::Create("Haptics")->AddComponent<VibrationTestManager>(); });
  world.LoadSceneNow("Level");
  VibrationTestManager* placed = VibrationTestManager::Instance();
  // A handle can be tested after its target is destroyed, while the raw pointer would dangle.
  Handle<VibrationTestManager> placedHandle = placed->handle<VibrationTestManager>();
  EXPECT_EQ(placed->gameObject().name(), "Haptics");
  auto* later = world.CreateObject("Another")->AddComponent<VibrationTestManager>();
  Handle<VibrationTestManager> laterHandle = later->handle<VibrationTestManager>();
  EXPECT_EQ(VibrationTestManager::Instance(), placed);
  // The duplicate has not reached its own Awake, so setup written there runs only for the manager
  // in charge.
  EXPECT_EQ(later->awakes, 0);
  world.Frame(1 / 60.0);
  EXPECT_FALSE(laterHandle);
  EXPECT_NE(world.Find("Another"), nullptr) << "only the behaviour goes";
  // Not kept across a scene load: the next scene's own one answers.
  world.LoadSceneNow("Level");
  EXPECT_FALSE(placedHandle);
  EXPECT_EQ(VibrationTestManager::Instance()->gameObject().name(), "Haptics");
}

TEST_F(ManagersTest, SceneLoaderSurvivesLoadsAndASecondGivesUpItsBehaviour) {
  world.RegisterScene("Parents", [] { GameObject::Create("Loader")->AddComponent<SceneLoader>(); });
  world.RegisterScene("MetaCore", [] {});
  world.LoadSceneNow("Parents");
  SceneLoader* first = SceneLoader::instance.get();
  ASSERT_NE(first, nullptr);
  // The scene brings a second loader each time it loads. The first one outlives the change, and
  // the newcomer has to drop its behaviour, leaving exactly one.
  world.LoadSceneNow("Parents");
  EXPECT_EQ(SceneLoader::instance.get(), first);
  EXPECT_EQ(world.FindObjectsOfType<SceneLoader>().size(), 1u);
  first->LoadMetaCore();
  world.Frame(1 / 60.0);
  EXPECT_EQ(world.activeSceneName(), "MetaCore");
}

TEST_F(ManagersTest, ButtonLoadSceneRemembersTheIslandVisit) {
  // Both scenes are empty; they are registered so that the buttons have a name to load.
  world.RegisterScene("MetaCore", [] {});
  world.RegisterScene("Parents", [] {});
  auto* button = world.CreateObject("MetaButton")->AddComponent<ButtonLoadScene>();
  button->LoadMetaCore();
  // Read before the frame runs: the visit is stored by the call itself, not by the scene change
  // that follows.
  EXPECT_EQ(Prefs::GetInt("MetaCore"), 1);
  world.Frame(1 / 60.0);
  EXPECT_EQ(world.activeSceneName(), "MetaCore");
  auto* back = world.CreateObject("Back")->AddComponent<ButtonLoadScene>();
  back->LoadMainGameplay();
  world.Frame(1 / 60.0);
  EXPECT_EQ(world.activeSceneName(), "Parents");
}

}  // namespace
