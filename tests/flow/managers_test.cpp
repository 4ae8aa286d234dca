#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/store/prefs.h"
#include "game/managers/manager.h"
#include "game/utilities/scene_loader.h"

using namespace engine;

class VibrationTestManager : public Manager<VibrationTestManager> {
 public:
  int awakes = 0;

 protected:
  void OnManagerAwake() override { ++awakes; }
};

namespace {

struct ManagersTest : ::testing::Test {
  ManagersTest() {
    Log::SetQuiet(true);
    Prefs::Install(store.get());
  }
  ~ManagersTest() override { Prefs::Install(nullptr); }
  std::unique_ptr<PersistentStore> store = PersistentStore::InMemory();
  World world;
};

TEST_F(ManagersTest, ManagerIsMadeOnDemandNamedAfterItsTypeAndReturnedAgain) {
  VibrationTestManager* m = VibrationTestManager::Instance();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->gameObject().name(), "VibrationTestManager");
  EXPECT_EQ(m->awakes, 1);
  EXPECT_EQ(VibrationTestManager::Instance(), m);
  EXPECT_EQ(world.ObjectCount(), 1u);
}

TEST_F(ManagersTest, ManagerPlacedInTheSceneIsFoundAndALaterOneTakesOver) {
  world.RegisterScene("Level", [] { GameObject::Create("Haptics")->AddComponent<VibrationTestManager>(); });
  world.LoadSceneNow("Level");
  VibrationTestManager* placed = VibrationTestManager::Instance();
  EXPECT_EQ(placed->gameObject().name(), "Haptics");
  auto* later = world.CreateObject("Another")->AddComponent<VibrationTestManager>();
  EXPECT_EQ(VibrationTestManager::Instance(), later);
  // Not kept across a scene load: a fresh one is made afterwards.
  world.LoadSceneNow("Level");
  EXPECT_NE(VibrationTestManager::Instance(), later);
  EXPECT_EQ(VibrationTestManager::Instance()->gameObject().name(), "Haptics");
}

TEST_F(ManagersTest, SceneLoaderSurvivesLoadsAndASecondGivesUpItsBehaviour) {
  world.RegisterScene("Parents", [] { GameObject::Create("Loader")->AddComponent<SceneLoader>(); });
  world.RegisterScene("MetaCore", [] {});
  world.LoadSceneNow("Parents");
  SceneLoader* first = SceneLoader::instance;
  ASSERT_NE(first, nullptr);
  world.LoadSceneNow("Parents");
  EXPECT_EQ(SceneLoader::instance, first);
  EXPECT_EQ(world.FindObjectsOfType<SceneLoader>().size(), 1u);
  first->LoadMetaCore();
  world.Frame(1 / 60.0);
  EXPECT_EQ(world.activeSceneName(), "MetaCore");
}

TEST_F(ManagersTest, ButtonLoadSceneRemembersTheIslandVisit) {
  world.RegisterScene("MetaCore", [] {});
  world.RegisterScene("Parents", [] {});
  auto* button = world.CreateObject("MetaButton")->AddComponent<ButtonLoadScene>();
  button->LoadMetaCore();
  EXPECT_EQ(Prefs::GetInt("MetaCore"), 1);
  world.Frame(1 / 60.0);
  EXPECT_EQ(world.activeSceneName(), "MetaCore");
  auto* back = world.CreateObject("Back")->AddComponent<ButtonLoadScene>();
  back->LoadMainGameplay();
  world.Frame(1 / 60.0);
  EXPECT_EQ(world.activeSceneName(), "Parents");
}

}  // namespace
