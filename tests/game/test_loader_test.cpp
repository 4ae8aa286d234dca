// The developer scene "TestLoader": the emoji-mix levels of the catalogue
// under the level controller, played by the stored "Level" counter.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/map/level_controller.h"
#include "guess/emoji/emoji_mix_builder.h"
#include "guess/emoji/guess_emoji_controller.h"
#include "tests/game/game_fixture.h"

namespace {

// The tests install their levels first and load the scene second, because the controller gets its
// levels from the installed catalogue.
struct TestLoaderTest : GameFixture {
  // The one-row test list, plus `count` emoji-mix templates.
  void InstallEmojiLevels(int count) {
    LevelCatalogue c = Catalogue({1});
    // Ids run from emoji_0 upward. Each template names the emoji-mix builder and holds two
    // parents, matching its parentCount of 2.
    for (int i = 0; i < count; ++i)
      c.templates["emoji_" + std::to_string(i)] = {
          {"builder", guess::kEmojiMixBuilderName},
          {"parents", nlohmann::json::array({{{"emoji", "😎"}, {"topName", "COOL "}, {"bottomName", "DUDE"}},
                                             {{"emoji", "🐷"}, {"topName", "PIGGY "}, {"bottomName", "PIG"}}})},
          {"parentCount", 2}};
    LevelCatalogue::Install(c);
  }
  // Dereferences the search result unchecked, so the scene must already be loaded. Call it again
  // after a scene change rather than keeping the reference.
  LevelController& Controller() { return *world->FindObjectOfType<LevelController>(); }
  // Counts as active what the world's search returns: five levels are built in the first test, yet
  // one is expected here.
  std::vector<Velmora::GuessEmojiController*> ActiveLevels() {
    return world->FindObjectsOfType<Velmora::GuessEmojiController>();
  }
};

TEST_F(TestLoaderTest, PlaysTheStoredLevelRoundTheLevelsAndLabelsIt) {
  InstallEmojiLevels(5);
  // The counter may run past the number of levels and wraps: 7 over 5 levels leaves 2, so index 2
  // is played. Its label counts from one and reads "LEVEL 3".
  engine::Prefs::SetInt(LevelController::kLevelKey, 7);
  world->LoadSceneNow(Scenes::kTestLoader);
  Frames(2);
  LevelController& controller = Controller();
  ASSERT_EQ(controller._levels.size(), 5u);
  EXPECT_EQ(controller.PlayedLevel(), 2);
  const auto active = ActiveLevels();
  ASSERT_EQ(active.size(), 1u);
  EXPECT_EQ(&active.front()->gameObject(), &controller._levels[2].controller->gameObject());
  EXPECT_EQ(controller._levelsNum[2]->text, "LEVEL 3");
  // Neither button shows until the level has been won or lost.
  EXPECT_FALSE(controller._nextButton->gameObject().activeSelf());
  EXPECT_FALSE(controller._restartButton->gameObject().activeSelf());
}

TEST_F(TestLoaderTest, AWinOffersTheNextLevelAndALossTheRestart) {
  InstallEmojiLevels(3);
  // No counter is stored first, so play begins at the first level.
  world->LoadSceneNow(Scenes::kTestLoader);
  Frames(2);
  ActiveLevels().front()->Win();
  EXPECT_TRUE(Controller()._nextButton->gameObject().activeSelf());
  EXPECT_FALSE(Controller()._restartButton->gameObject().activeSelf());
  // After the press the counter reads 1 and the same scene is active. The two frames let the
  // change finish, and the controller and levels are then looked up afresh, since those from
  // before may be gone.
  Controller()._nextButton->onClick.Invoke();
  Frames(2);
  EXPECT_EQ(engine::Prefs::GetInt(LevelController::kLevelKey), 1);
  EXPECT_EQ(world->activeSceneName(), Scenes::kTestLoader);
  EXPECT_EQ(Controller().PlayedLevel(), 1);
  // Lost on the second level, which shows that the restart offer works after moving on as well.
  ActiveLevels().front()->Lose();
  EXPECT_TRUE(Controller()._restartButton->gameObject().activeSelf());
}

}  // namespace
