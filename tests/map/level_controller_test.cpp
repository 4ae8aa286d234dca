/*
 * Checks how the guess-level controller picks a level from its stored count and what its two
 * buttons do. The fixture registers a scene whose builder makes fake levels, labels and hidden
 * buttons, and each load runs that builder again. A test stores a count, loads the scene, raises a
 * win or a loss on a fake level and clicks the button that appears. Next and restart both reload
 * the scene, so the pointers in the fixture are replaced and the load count rises.
 */
#include "game/map/level_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/store/persistent_store.h"
#include "engine/store/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"

namespace {

namespace ui = engine::ui;

// Stands in for a guess level: raises its outcomes when told to.
class FakeGuessLevel : public engine::Behaviour {
 public:
  engine::Event<> win;
  engine::Event<> lose;

 protected:
  // The fake has no work of its own to do each frame; its events are raised by the tests.
  bool WantsTick() const override { return false; }
};

constexpr const char* kScene = "GuessLevels";

// A guess-level scene as it would be authored: the levels and their labels
// inactive, the next and restart buttons hidden.
struct GuessScene {
  std::vector<FakeGuessLevel*> levels;
  std::vector<ui::Text*> labels;
  ui::Button* next = nullptr;
  ui::Button* restart = nullptr;
  LevelController* controller = nullptr;
};

class LevelControllerTest : public testing::Test {
 protected:
  LevelControllerTest() {
    engine::Log::SetQuiet(true);
    engine::Prefs::Install(store.get());
    world.screen().Resize(1080, 1920);
    ui::InstallUi(world);
    // The builder captures the fixture and reads levelCount when the scene loads, so a test can
    // change the count up to the moment it calls Open.
    world.RegisterScene(kScene, [this] {
      ++loads;
      Build();
    });
  }
  // Prefs has to let go of the store before the members are destroyed, because the store is one of
  // them.
  ~LevelControllerTest() override { engine::Prefs::Install(nullptr); }

  // The two buttons are 300 wide and their positions 500 apart, so they do not overlap and a click
  // on one cannot land on the other.
  ui::Button* HiddenButton(ui::RectTransform& root, const char* name, glm::vec2 at) {
    ui::RectTransform& rect = ui::CreateElement(name, root);
    rect.SetAnchor({0, 0});
    rect.anchoredPosition = at;
    rect.sizeDelta = {300, 120};
    rect.gameObject().AddComponent<ui::Image>();
    rect.gameObject().SetActive(false);
    return rect.gameObject().AddComponent<ui::Button>();
  }

  void Build() {
    // A reload builds new objects, so the pointers to the old ones are dropped first.
    scene = {};
    ui::RectTransform& root = ui::CreateCanvas(world, "Guess").rectTransform();
    auto* controller = engine::GameObject::Create("Levels")->AddComponent<LevelController>();
    for (int i = 0; i < levelCount; ++i) {
      engine::GameObject* level = engine::GameObject::Create("Level " + std::to_string(i));
      // The levels start inactive; the one found active later is therefore the one the controller
      // switched on.
      level->SetActive(false);
      scene.levels.push_back(level->AddComponent<FakeGuessLevel>());
      // Levels and labels are added in step, so index i means the same level in both lists.
      controller->_levels.push_back(GuessLevelOf(*scene.levels.back()));
      scene.labels.push_back(ui::CreateElement("Label", root).gameObject().AddComponent<ui::Text>());
      controller->_levelsNum.push_back(scene.labels.back()->handle<ui::Text>());
    }
    scene.next = HiddenButton(root, "Next", {300, 200});
    scene.restart = HiddenButton(root, "Restart", {800, 200});
    controller->_nextButton = scene.next->handle<ui::Button>();
    controller->_restartButton = scene.restart->handle<ui::Button>();
    scene.controller = controller;
  }

  void Open(int stored) {
    // The count must be stored before the load, because the controller chooses its level from it.
    engine::Prefs::SetInt(LevelController::kLevelKey, stored);
    world.LoadSceneNow(kScene);
    world.Frame(1.0 / 60);
  }
  void Click(ui::Button* button) {
    const glm::vec2 at = button->GetComponent<ui::RectTransform>()->ScreenPivot();
    // Press and release both go into one input frame, and the world frame after them delivers the
    // click.
    world.input().BeginFrame();
    world.input().PointerPress(at);
    world.input().PointerRelease(at);
    world.Frame(1.0 / 60);
  }
  int ActiveLevels() const {
    int active = 0;
    for (auto* level : scene.levels) active += level->gameObject().activeSelf() ? 1 : 0;
    return active;
  }

  std::unique_ptr<engine::PersistentStore> store = engine::PersistentStore::InMemory();
  engine::World world;
  int levelCount = 5;
  int loads = 0;
  GuessScene scene;
};

TEST_F(LevelControllerTest, PlaysTheStoredLevelRoundTheLevelsAndLabelsIt) {
  Open(7);
  // With five levels the count wraps round: 7 % 5 = 2. The label follows the played level, 2 + 1 =
  // 3, and not the stored count.
  EXPECT_EQ(scene.controller->PlayedLevel(), 2);
  EXPECT_TRUE(scene.levels[2]->gameObject().activeSelf());
  EXPECT_EQ(ActiveLevels(), 1);
  EXPECT_EQ(scene.labels[2]->text, "LEVEL 3");
  for (int i : {0, 1, 3, 4}) EXPECT_EQ(scene.labels[static_cast<std::size_t>(i)]->text, "") << i;
  EXPECT_FALSE(scene.next->gameObject().activeSelf());
  EXPECT_FALSE(scene.restart->gameObject().activeSelf());
}

TEST_F(LevelControllerTest, WinOffersNextWhichMovesTheCountOnAndReloads) {
  Open(7);
  scene.levels[2]->win.Invoke();
  EXPECT_TRUE(scene.next->gameObject().activeSelf());
  EXPECT_FALSE(scene.restart->gameObject().activeSelf());
  Click(scene.next);
  // The count itself is not wrapped when it is stored. It goes from 7 to 8, and only the choice of
  // level wraps: 8 % 5 = 3.
  EXPECT_EQ(engine::Prefs::GetInt(LevelController::kLevelKey), 8);
  EXPECT_EQ(loads, 2);
  // The reloaded scene plays the next level.
  world.Frame(1.0 / 60);
  EXPECT_EQ(scene.controller->PlayedLevel(), 3);
  EXPECT_TRUE(scene.levels[3]->gameObject().activeSelf());
  EXPECT_EQ(scene.labels[3]->text, "LEVEL 4");
}

TEST_F(LevelControllerTest, LoseOffersRestartWhichReplaysTheSameLevel) {
  Open(7);
  scene.levels[2]->lose.Invoke();
  EXPECT_TRUE(scene.restart->gameObject().activeSelf());
  EXPECT_FALSE(scene.next->gameObject().activeSelf());
  Click(scene.restart);
  // Restart reloads without touching the count, so 7 leads to level 2 again.
  EXPECT_EQ(engine::Prefs::GetInt(LevelController::kLevelKey), 7);
  EXPECT_EQ(loads, 2);
  world.Frame(1.0 / 60);
  EXPECT_TRUE(scene.levels[2]->gameObject().activeSelf());
}

TEST_F(LevelControllerTest, OutcomesOfLevelsNotBeingPlayedAreIgnored) {
  // A count of 1 plays level 1, so levels 0 and 4 are both idle and neither of their outcomes may
  // show a button.
  Open(1);
  scene.levels[0]->win.Invoke();
  scene.levels[4]->lose.Invoke();
  EXPECT_FALSE(scene.next->gameObject().activeSelf());
  EXPECT_FALSE(scene.restart->gameObject().activeSelf());
}

TEST_F(LevelControllerTest, WithoutLevelsTheCountIsUsedAsItIs) {
  // With no levels there is nothing to wrap round, so the stored 7 comes back unchanged.
  levelCount = 0;
  Open(7);
  EXPECT_EQ(scene.controller->PlayedLevel(), 7);
  Click(scene.next);  // hidden: nothing happens
  EXPECT_EQ(loads, 1);
  // The click on the hidden button did nothing, so Next is called directly to show that the count
  // still moves on.
  scene.controller->Next();
  EXPECT_EQ(engine::Prefs::GetInt(LevelController::kLevelKey), 8);
}

TEST_F(LevelControllerTest, KeepsItsOwnCountApartFromTheMainGame) {
  // The main game's count has a key of its own. Storing 40 there shows that Next changes one count
  // and not the other.
  engine::Prefs::SetInt("level", 40);
  Open(3);
  EXPECT_EQ(scene.controller->PlayedLevel(), 3);
  scene.controller->Next();
  EXPECT_EQ(engine::Prefs::GetInt("level"), 40);
  EXPECT_EQ(engine::Prefs::GetInt(LevelController::kLevelKey), 4);
}

}  // namespace
