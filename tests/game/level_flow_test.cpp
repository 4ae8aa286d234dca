/*
 * Drives the gameplay scene through wins, losses, skips and screen buttons, and checks what
 * follows: stored progress, camera, screens, coins and publisher events. The stored multi_level is
 * the row in the level list, current_multi_level the sub-level inside it, and show_level goes up
 * with each row won. Tests store these before LoadGame(), because the scene reads them while
 * loading. Flags such as LevelLost, RestartedLevel and PlayedBonuLevel are static, so they survive
 * scene reloads and steer the next load.
 */
#include <gtest/gtest.h>

#include "engine/ui/selectable.h"
#include "game/managers/ads_manager.h"
#include "game_fixture.h"
#include "meta/coins/coin_manager.h"
#include "platform/desktop_publisher_sdk.h"
#include "platform/publisher_event_log.h"
#include "ui/framework/ui_window.h"
#include "ui/popups/bonus_level_popup.h"
#include "ui/screens/failed_screen.h"
#include "ui/screens/in_game_screen.h"
#include "ui/screens/victory_screen.h"

using engine::Prefs;

namespace {

struct LevelFlowTest : GameFixture {
  // The screen must be the current one and its object active; either alone does not count as
  // shown.
  bool Showing(UiWindow* w) { return WindowManager::instance->currentScreen == w && w->gameObject().activeSelf(); }
  bool BonusQueued() {
    auto& q = PopupManager::Instance()->popupQueue;
    return std::find(q.begin(), q.end(), BonusLevelPopup::instance.get()) != q.end() ||
           PopupManager::Instance()->currentPopup == BonusLevelPopup::instance.get();
  }
};

TEST_F(LevelFlowTest, AFreshInstallStartsOnLevelOneWithNoBonusOffer) {
  LoadGame();
  // The label counts from one and gm().level from zero.
  EXPECT_EQ(gm().LevelText->text, "LEVEL 1");
  EXPECT_EQ(gm().level, 0);
  EXPECT_EQ(gm().current_multi_level, 0);
  EXPECT_TRUE(Showing(InGameScreen::instance.get()));
  EXPECT_FALSE(BonusQueued());
  EXPECT_FALSE(gm().End);
}

// Row 1 has three sub-levels. The first two wins store the next sub-level and slide the camera one
// width each. The third ends the row: the stored row goes to 2 and the sub-level back to 0.
TEST_F(LevelFlowTest, ARowOfThreeMovesTheCameraPerWinThenOpensTheVictoryScreen) {
  Prefs::SetInt("multi_level", 1);
  LoadGame();
  const float startX = CameraX();
  const float width = gm().width;
  ASSERT_GT(width, 0);
  for (int won = 1; won <= 2; ++won) {
    gm().Win();
    EXPECT_EQ(Prefs::GetInt("current_multi_level"), won);
    EXPECT_FALSE(gm().End);
    Seconds(2.5);  // the wait, then the camera travels
    EXPECT_NEAR(CameraX(), startX + width * won, 1e-3);
  }
  gm().Win();
  EXPECT_TRUE(gm().End);
  EXPECT_EQ(Prefs::GetInt("multi_level"), 2);
  EXPECT_EQ(Prefs::GetInt("show_level"), 1);
  EXPECT_EQ(Prefs::GetInt("current_multi_level"), 0);
  // The two waits bracket the delay: no victory screen at 1.4 s, but there by 1.6 s.
  Seconds(1.4);
  EXPECT_FALSE(Showing(VictoryScreen::instance.get()));
  Seconds(0.2);
  EXPECT_TRUE(Showing(VictoryScreen::instance.get()));
}

TEST_F(LevelFlowTest, QuittingOnTheThirdSubLevelResumesThere) {
  Prefs::SetInt("multi_level", 1);
  Prefs::SetInt("current_multi_level", 2);
  LoadGame();
  EXPECT_EQ(gm().current_multi_level, 2);
  EXPECT_EQ(gm().currentLevel.get(), gm().multiLevelsGO.at(2).get());
  // Sub-levels lie side by side, one width apart, so resuming at index 2 puts the camera two
  // widths along from the start.
  EXPECT_NEAR(CameraX(), 2 * gm().width, 1e-3);
}

// Every owner's statics are on the one reset, as a fresh launch finds them.
TEST(ProcessStatics, TheOneResetReachesTheFlowFlagsAndTheGlobalHooks) {
  // Each one gets a value a fresh launch would not have, so any that the reset misses shows up
  // below.
  Gamemanager::LevelLost = 3;
  Gamemanager::PlayedBonuLevel = true;
  Gamemanager::RestartedLevel = true;
  Gamemanager::LastLevel = 7;
  engine::ui::Selectable::onAnyClickSound = [] {};
  engine::ui::Selectable::onAnyClickHaptic = [] {};
  BonusLevelPopup::onAccepted = [] {};
  engine::ResetProcessStatics();
  EXPECT_EQ(Gamemanager::LevelLost, 0);
  EXPECT_FALSE(Gamemanager::PlayedBonuLevel);
  EXPECT_FALSE(Gamemanager::RestartedLevel);
  EXPECT_EQ(Gamemanager::LastLevel, 0);
  EXPECT_FALSE(engine::ui::Selectable::onAnyClickSound);
  EXPECT_FALSE(engine::ui::Selectable::onAnyClickHaptic);
  EXPECT_FALSE(BonusLevelPopup::onAccepted);
}

// The first pass uses entries 0 to 9 as they are. After it the index is level % 9 + 1: 10 gives 2,
// 17 gives 9 and 18 gives 1, so entry 0 does not come back.
TEST(LevelWrapTest, AfterOnePassEntriesOneToNineRepeat) {
  const std::pair<int, int> cases[] = {{0, 0}, {9, 9}, {10, 2}, {11, 3}, {17, 9}, {18, 1}, {19, 2}, {26, 9}, {27, 1}};
  for (auto [level, wrapped] : cases) EXPECT_EQ(Gamemanager::WrapLevel(level, 10), wrapped) << level;
  // A list of one has no entries after the first to repeat, so a level past its end throws.
  EXPECT_THROW(Gamemanager::WrapLevel(1, 1), std::out_of_range);
}

struct OfferCase {
  int level;  // multi-level index
  bool offered;
};

class BonusOfferTest : public LevelFlowTest, public testing::WithParamInterface<OfferCase> {};

// Indices 4 and 9 are the fifth and tenth levels. Index 0 gets no offer.
TEST_P(BonusOfferTest, ComesEveryFifthLevel) {
  Prefs::SetInt("multi_level", GetParam().level);
  LoadGame();
  EXPECT_EQ(BonusQueued(), GetParam().offered);
}

INSTANTIATE_TEST_SUITE_P(DefaultFrequency, BonusOfferTest,
                         testing::Values(OfferCase{0, false}, OfferCase{3, false}, OfferCase{4, true},
                                         OfferCase{5, false}, OfferCase{9, true}));

TEST_F(LevelFlowTest, TheBonusOfferComesOnTheFifthLevelButNotAfterARestartOrItsBonus) {
  Prefs::SetInt("multi_level", 4);
  LoadGame();
  EXPECT_TRUE(BonusQueued());
  // The offer may be on screen or still queued. Both places are emptied, or the old offer would
  // pass for a new one below.
  PopupManager::Instance()->HideAll();
  PopupManager::Instance()->popupQueue.clear();

  gm().Lose();
  // Restart reloads the same fifth level, where the offer would be due. RestartedLevel is what
  // holds it back.
  FailedScreen::instance->Restart();
  Frames(2);
  EXPECT_FALSE(BonusQueued());

  // The restart flag is taken down so that PlayedBonuLevel alone is left to hold back the offer.
  Gamemanager::RestartedLevel = false;
  Gamemanager::PlayedBonuLevel = true;  // came back from the bonus level
  world->LoadSceneNow(Scenes::kParents);
  Frames(2);
  EXPECT_FALSE(BonusQueued());

  gm().Win();  // the victory screen clears the flag
  Seconds(1.6);
  EXPECT_FALSE(Gamemanager::PlayedBonuLevel);
  // Index 9 is the next one due. With both flags down the offer comes again, so they hold it back
  // only for a while.
  Prefs::SetInt("multi_level", 9);
  world->LoadSceneNow(Scenes::kParents);
  Frames(2);
  EXPECT_TRUE(BonusQueued());
}

// A level reads the finger itself; under a popup or a video the finger is on the dialog.
TEST_F(LevelFlowTest, NoLevelTakesInputWhileAPopupOrAVideoCoversIt) {
  Prefs::SetInt("multi_level", 4);  // the bonus offer opens over the level
  LoadGame();
  Frames(2);
  engine::GameObject& level = *gm().currentLevel;
  ASSERT_EQ(PopupManager::Instance()->currentPopup, BonusLevelPopup::instance.get());
  // IsPlaying() is what a level asks before it reads the finger. The level object stays the same
  // throughout; only what covers it changes the answer.
  EXPECT_FALSE(LevelResult::IsPlaying(level));
  PopupManager::Instance()->HideAll();
  PopupManager::Instance()->popupQueue.clear();
  EXPECT_TRUE(LevelResult::IsPlaying(level));

  bool paid = false;
  AdsManager::Instance()->ShowRewardedVideo("Skip_RV", [&paid](const platform::RewardPlacement&) { paid = true; });
  ASSERT_TRUE(AdsManager::Instance()->VideoOnScreen());
  EXPECT_FALSE(LevelResult::IsPlaying(level));
  Seconds(0.5);  // the stand-in's video runs out and closes itself
  EXPECT_TRUE(paid);
  EXPECT_TRUE(LevelResult::IsPlaying(level));
}

// LevelLost is a static, so it survives the reload that Restart causes: it goes 1, then 2, and the
// win sets it back to 0. Only the win moves the stored row, from 2 to 3.
TEST_F(LevelFlowTest, LossesCountUntilAWin) {
  Prefs::SetInt("multi_level", 2);
  LoadGame();
  gm().Lose();
  EXPECT_EQ(Gamemanager::LevelLost, 1);
  EXPECT_TRUE(gm().End);
  Frames(2);
  EXPECT_TRUE(Showing(FailedScreen::instance.get()));
  FailedScreen::instance->Restart();
  Frames(2);
  EXPECT_TRUE(InGameScreen::instance->SkipLevelButton->activeSelf());  // the loss survives the reload
  gm().Lose();
  EXPECT_EQ(Gamemanager::LevelLost, 2);
  FailedScreen::instance->Restart();
  Frames(2);
  gm().Win();
  EXPECT_EQ(Gamemanager::LevelLost, 0);
  EXPECT_EQ(Prefs::GetInt("multi_level", -1), 3);  // nothing was stored by the losses
}

TEST_F(LevelFlowTest, SkippingTheLastSubLevelAdvancesWithoutVictoryOrCoins) {
  Prefs::SetInt("multi_level", 3);
  // Row 3 has two sub-levels, so index 1 is its last. Skipping it moves on to row 4 at sub-level 0
  // and leaves the coins as they were.
  Prefs::SetInt("current_multi_level", 1);
  LoadGame();
  const int coins = CoinManager::Instance()->balance();
  gm().Lose();
  gm().SkipLevel();
  EXPECT_EQ(Prefs::GetInt("multi_level"), 4);
  EXPECT_EQ(Prefs::GetInt("current_multi_level"), 0);
  Frames(2);
  EXPECT_EQ(gm().level, 4);  // the scene reloaded on the next level
  EXPECT_TRUE(Showing(InGameScreen::instance.get()));
  EXPECT_EQ(CoinManager::Instance()->balance(), coins);
}

TEST_F(LevelFlowTest, VictoryPaysAtOnceAndGoesToTheMapEveryKthLevel) {
  LoadGame();
  const int before = CoinManager::Instance()->balance();
  gm().Win();
  Seconds(1.6);
  ASSERT_TRUE(Showing(VictoryScreen::instance.get()));
  // The 200 coins are in the balance and the store before CompleteLevel() is called, so leaving
  // the screen early costs the player nothing.
  EXPECT_EQ(CoinManager::Instance()->balance(), before + 200);
  EXPECT_EQ(Prefs::GetInt("COINS"), before + 200);
  EXPECT_EQ(VictoryScreen::instance->coinText->text, "+200");
  VictoryScreen::instance->CompleteLevel();
  Frames(1);
  EXPECT_EQ(world->activeSceneName(), Scenes::kSagaMap);

  // The map comes when finished + 1 is a multiple of k: 2 and 5 give 3 and 6, while 3 gives 4 and
  // does not. With k at 1 it comes after each level, and with 0 not at all.
  for (auto [finished, k, map] : {std::tuple{2, 3, true}, std::tuple{3, 3, false}, std::tuple{5, 3, true},
                                  std::tuple{0, 1, true}, std::tuple{4, 0, false}})
    EXPECT_EQ(VictoryScreen::GoesToMap(finished, k), map) << finished << " every " << k;
}

TEST_F(LevelFlowTest, TheWKeyWinsAndSubLevelMarkersFollowTheRow) {
  Prefs::SetInt("multi_level", 1);
  LoadGame();
  auto state = [](int i) { return InGameScreen::instance->widgets.at(i); };
  // A row of three shows markers 0 to 2 and hides the rest. After one win only the first carries
  // the stamp.
  EXPECT_TRUE(state(2)->gameObject().activeSelf());
  EXPECT_FALSE(state(3)->gameObject().activeSelf());
  // The key press must fall inside the frame that is about to run, so the input frame is opened
  // first.
  world->input().BeginFrame();
  world->input().KeyPress(engine::Key::W);
  world->Frame(1.0 / 60.0);
  EXPECT_EQ(gm().current_multi_level, 1);
  EXPECT_TRUE(state(0)->completeStamp->activeSelf());
  EXPECT_FALSE(state(1)->completeStamp->activeSelf());
}

}  // namespace

#include "game/dev/developer_panel.h"
#include "game/managers/ab_test_manager.h"

namespace {

TEST_F(LevelFlowTest, ALevelEndsOnceAndTheWKeyOnTheVictoryScreenCountsNothing) {
  Prefs::SetInt("multi_level", 2);
  LoadGame();
  const int coins = CoinManager::Instance()->balance();
  gm().Win();
  Seconds(1.6);
  ASSERT_TRUE(VictoryScreen::instance->gameObject().activeSelf());
  // Each pass opens a new input frame, so these are three separate presses. They and the direct
  // Win() and Lose() after them must change nothing: one row, one payment, no loss counted.
  for (int i = 0; i < 3; ++i) {
    world->input().BeginFrame();
    world->input().KeyPress(engine::Key::W);
    world->Frame(1.0 / 60.0);
  }
  gm().Win();
  gm().Lose();
  Seconds(2);
  EXPECT_EQ(Prefs::GetInt("show_level"), 1);
  EXPECT_EQ(Prefs::GetInt("multi_level"), 3);
  EXPECT_EQ(CoinManager::Instance()->balance(), coins + 200);
  EXPECT_EQ(Gamemanager::LevelLost, 0);
  EXPECT_FALSE(FailedScreen::instance->gameObject().activeSelf());
}

TEST_F(LevelFlowTest, ThePublisherHearsTheLevelsNameWhenItIsCompletedOrFailed) {
  Prefs::SetInt("multi_level", 3);  // a row of two test templates
  LoadGame();
  gm().Lose();
  FailedScreen::instance->Restart();
  Frames(2);
  gm().Win();
  // The wait lets the camera reach the second sub-level before it is won.
  Seconds(2.5);
  gm().Win();
  std::vector<std::string> named;
  for (const platform::PublisherEvent& e : services->desktopPublisher()->EventLog().Events())
    if (e.kind == platform::PublisherEventKind::LevelCompleted || e.kind == platform::PublisherEventKind::LevelFailed)
      named.push_back(e.levelName);
  // The name joins the row's template ids. There is one entry for the loss and one for the
  // finished row; winning the first sub-level alone reports no completion, or there would be
  // three.
  EXPECT_EQ(named, (std::vector<std::string>{"test+test", "test+test"}));
}

TEST_F(LevelFlowTest, AnAbValueWithoutALevelListIsReportedOnceALaunch) {
  engine::LogCapture log;
  // The catalogue has three lists, so 7 matches none. The levels must still load and be winnable,
  // and the message must come once over three loads.
  ABTestManager::Instance()->SetVariant(static_cast<ABTestManager::MetaABTest>(7));
  Prefs::SetInt("multi_level", 4);  // three rows of one sub-level follow
  for (int level = 0; level < 3; ++level) {
    LoadGame();
    ASSERT_NE(gm().currentLevel, nullptr);
    gm().Win();
    Seconds(1.6);
    VictoryScreen::instance->CompleteLevel();
    Frames(2);
  }
  EXPECT_EQ(Prefs::GetInt("show_level"), 3);
  EXPECT_EQ(log.Count("No level list for A/B variant 7"), 1);
}

TEST_F(LevelFlowTest, F1OpensTheDeveloperPanelWhoseJumpsMoveTheStoredLevel) {
  LoadGame();
  ASSERT_NE(DeveloperPanel::instance.get(), nullptr);
  EXPECT_FALSE(DeveloperPanel::instance->open());
  world->input().BeginFrame();
  world->input().KeyPress(engine::Key::F1);
  world->Frame(1.0 / 60.0);
  EXPECT_TRUE(DeveloperPanel::instance->open());

  gm().LoadSpecificLevel(6);
  // Each jump reloads the scene, so the new level can be read only after the frames have run.
  Frames(2);
  EXPECT_EQ(gm().level, 6);
  gm().PreviousLevel();
  Frames(2);
  EXPECT_EQ(Prefs::GetInt("multi_level"), 5);
  gm().JumpTo28();
  Frames(2);
  EXPECT_EQ(gm().level, 28);
  // gm().level keeps the raw 28, while Level() gives the entry played: 28 % 9 + 1 = 2.
  EXPECT_EQ(gm().Level(), 28 % 9 + 1);  // wrapped into the list of ten

  DeveloperPanel::instance->CycleVariant();
  EXPECT_EQ(ABTestManager::Instance()->Variant(), ABTestManager::MetaABTest::HALF_BREEDS_1);
  // One step of the speed cycle doubles the world's time scale.
  DeveloperPanel::instance->CycleSpeed();
  EXPECT_FLOAT_EQ(world->time().timeScale(), 2.f);
}

}  // namespace
