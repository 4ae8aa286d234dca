// The bonus level from the offer to the way back: the video it costs, the
// nail game in the "Bonus" scene, its own counter and SDK level numbers, the
// reward, and the same level waiting afterwards with no second offer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/content/content_error.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/store/prefs.h"
#include "game/bonus/bonus_level_manager.h"
#include "meta/coins/coin_manager.h"
#include "minigames/painting/nail_game_manager.h"
#include "tests/game/game_fixture.h"
#include "ui/framework/window_manager.h"
#include "ui/popups/bonus_level_popup.h"
#include "ui/screens/victory_bonus_screen.h"

namespace {

using engine::Prefs;

// The fill rate decides whether a video can be had: the default of 1 serves the offer's video, 0
// leaves none to show.
struct BonusFlowTest : GameFixture {
  explicit BonusFlowTest(double adFillRate = 1.0)
      : GameFixture({1, 3, 1, 2, 1, 1, 1, 1, 1, 1},
                    [adFillRate](platform::PlatformOptions& options) { options.adFillRate = adFillRate; }) {}

  // An added popup waits in the queue until a later tick puts it on screen, so both places count
  // as offered.
  bool Offered() {
    PopupManager* popups = PopupManager::Instance();
    auto& q = popups->popupQueue;
    return popups->currentPopup == BonusLevelPopup::instance.get() ||
           std::find(q.begin(), q.end(), BonusLevelPopup::instance.get()) != q.end();
  }
  // The index counts from zero, so 4 is the fifth level, where an offer is due. It is stored
  // before the load because the scene picks its level as it is built.
  void OpenTheFifthLevel() {
    Prefs::SetInt("multi_level", 4);
    LoadGame();
    Seconds(0.3);
  }
  // The frame runs first and the input frame is renewed after it, so pointer calls made between
  // two steps are seen by the next one.
  void Step() {
    world->Frame(1.0 / 60.0);
    world->input().BeginFrame();
  }
  // Strokes every nail upwards, far enough to fill it, through the pointer.
  void PaintEveryNail() {
    auto* nails = BonusLevelManager::Instance->bonusLevel()->GetComponent<NailGameManager>();
    for (const auto& nail : nails->DetectNailPaints) {
      // Nails sit in world space and the pointer works in screen pixels, so the press point goes
      // through the camera.
      const glm::vec2 at = glm::vec2(engine::Camera::main()->WorldToScreenPoint(nail->transform().position()));
      world->input().PointerPress(at);
      Step();
      // Ten moves of 12 pixels, a frame each, give a 120 pixel stroke. The steps make it a drag
      // with points along the way, not one jump, and the release is at the point of the last move.
      for (int i = 1; i <= 10; ++i) {
        world->input().PointerMove(at + glm::vec2(0, 12.f * static_cast<float>(i)));
        Step();
      }
      world->input().PointerRelease(at + glm::vec2(0, 120));
      Step();
    }
  }
  // No window manager counts as not showing, so a wrong scene fails the check without a null
  // access.
  bool Showing(UiWindow* w) { return WindowManager::instance.get() && WindowManager::instance->currentScreen == w; }
};

// The parameter is how many bonus levels were won before this one.
class BonusLevels : public BonusFlowTest, public testing::WithParamInterface<int> {};

TEST_P(BonusLevels, PlayPaysAndReturnsToTheSameLevelWithNoSecondOffer) {
  const int played = GetParam();
  Prefs::SetInt(BonusLevelManager::NailBonusGame, played);
  // Capture starts before the bonus scene loads, or the line about the started level would be
  // missed.
  engine::LogCapture log;
  OpenTheFifthLevel();
  ASSERT_TRUE(Offered());
  BonusLevelPopup::instance->GoToBonusLevel();
  // One second covers the 0.2 s video, its closing and the change of scene.
  Seconds(1.0);
  ASSERT_EQ(world->activeSceneName(), Scenes::kBonus);
  EXPECT_TRUE(Gamemanager::PlayedBonuLevel);
  // Bonus levels report under numbers of their own: 1001 with none played before, 1002 with one.
  const std::string sdkLevel = std::to_string(1001 + played);
  EXPECT_TRUE(log.Contains("level " + sdkLevel + " started")) << sdkLevel;

  const int coins = CoinManager::Instance()->balance();
  PaintEveryNail();
  // Completion is logged and counted right after the last stroke. The reward screen is looked for
  // only 1.6 s later, so progress does not hang on that screen.
  EXPECT_TRUE(log.Contains("level " + sdkLevel + " completed"));
  EXPECT_EQ(Prefs::GetInt(BonusLevelManager::NailBonusGame), played + 1);
  Seconds(1.6);
  ASSERT_TRUE(Showing(VictoryBonusScreen::instance.get()));
  EXPECT_EQ(CoinManager::Instance()->balance(), coins + 500);
  EXPECT_EQ(VictoryBonusScreen::instance->coinText->text, "+500");
  EXPECT_TRUE(VictoryBonusScreen::instance->HandTutoMeta->activeSelf()) << "level 5, islands never opened";

  VictoryBonusScreen::instance->CompleteLevel();
  Frames(3);
  ASSERT_EQ(world->activeSceneName(), Scenes::kParents);
  // A bonus win leaves the normal progress alone: the index is still 4 and show_level still 0. An
  // offer would be due again at index 4, and having just played the bonus is what holds it back.
  EXPECT_EQ(gm().level, 4) << "the same level";
  EXPECT_EQ(Prefs::GetInt("show_level"), 0);
  Seconds(0.5);
  EXPECT_FALSE(Offered());
}

INSTANTIATE_TEST_SUITE_P(FirstAndSecond, BonusLevels, testing::Values(0, 1));

// The wait of 1.2 s is longer than the accepted path needs to reach the bonus scene, so a late
// switch would be caught too.
TEST_F(BonusFlowTest, ADeclinedOfferLeavesTheLevelBeingPlayed) {
  OpenTheFifthLevel();
  ASSERT_TRUE(Offered());
  BonusLevelPopup::instance->Close();
  Seconds(1.2);
  EXPECT_EQ(world->activeSceneName(), Scenes::kParents);
  EXPECT_FALSE(Gamemanager::PlayedBonuLevel);
  EXPECT_EQ(Prefs::GetInt(BonusLevelManager::NailBonusGame), 0);
}

struct NoVideoTest : BonusFlowTest {
  NoVideoTest() : BonusFlowTest(0.0) {}
};

// The call is the same as on the accepted path. With no video to serve, the scene stays, and the
// flag for a played bonus stays down.
TEST_F(NoVideoTest, WithoutAVideoTheOfferJustCloses) {
  OpenTheFifthLevel();
  ASSERT_TRUE(Offered());
  BonusLevelPopup::instance->GoToBonusLevel();
  Seconds(1.2);
  EXPECT_EQ(world->activeSceneName(), Scenes::kParents);
  EXPECT_FALSE(Gamemanager::PlayedBonuLevel);
}

// The number of wins wraps around the list: with three entries the fourth level, won = 3, gets 3 %
// 3 = 0. Each entry has its own sprite in Nail1, so comparing pointers shows which entry came
// back.
TEST(BonusLevelData, LevelsOneToFourUseEntriesZeroOneTwoZero) {
  BonusLevelData data;
  std::vector<engine::SpritePtr> marks;
  for (int i = 0; i < 3; ++i) {
    marks.push_back(std::make_shared<engine::Sprite>());
    data.NailDatas.push_back({marks.back(), nullptr, nullptr, nullptr, nullptr});
  }
  const int expected[] = {0, 1, 2, 0};
  for (int won = 0; won < 4; ++won)
    EXPECT_EQ(data.GetData(won).Nail1, marks[static_cast<std::size_t>(expected[won])]) << won;
  // An empty list has nothing to wrap onto, so it throws.
  EXPECT_THROW(BonusLevelData{}.GetData(0), std::out_of_range);
}

}  // namespace

namespace {

// A broken look file names itself and the field; it is read before the bonus
// scene is built, which then goes back to the gameplay scene instead.
struct BrokenLooks {
  const char* name;
  const char* text;
  const char* field;
};

class BrokenNailDatas : public testing::TestWithParam<BrokenLooks> {};

TEST_P(BrokenNailDatas, NameTheFileAndTheField) {
  // The case name keeps the cases from sharing a file and is looked for in the message. The stream
  // below is a temporary that closes at the end of its statement, so the text is written out
  // before the reader opens it.
  const auto file = std::filesystem::temp_directory_path() / (std::string("nail_datas_") + GetParam().name + ".json");
  { std::ofstream(file) << GetParam().text; }
  try {
    ReadNailDatas(file);
    // Reached only when the reader throws nothing. An exception of another type is not caught here
    // and fails the test as well.
    ADD_FAILURE() << "read a broken file";
  } catch (const engine::ContentError& e) {
    EXPECT_NE(std::string(e.what()).find(file.filename().string()), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find(GetParam().field), std::string::npos) << e.what();
  }
  std::filesystem::remove(file);
}

// In the last case the first two nails are there, so the error has to name Nail3, the first one
// absent.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenNailDatas,
    testing::Values(BrokenLooks{"NotJson", "{ nope", ""}, BrokenLooks{"NoList", "{}", "NailDatas"},
                    BrokenLooks{"EmptyList", R"({"NailDatas": []})", "NailDatas"},
                    BrokenLooks{"MissingNail", R"({"NailDatas": [{"Nail1": "a.svg", "Nail2": "b.svg"}]})", "Nail3"}),
    [](const auto& param) { return param.param.name; });

}  // namespace
