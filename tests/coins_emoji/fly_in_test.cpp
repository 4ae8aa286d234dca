/*
 * Checks that a reward is stored at once while the counter on screen catches up coin by coin. A
 * test calls Build, then Pay, which adds the reward to the "COINS" pref and launches one flying
 * coin for each full five of it, as far as hidden copies are available. Frames then move the
 * coins, and each landing raises onCoinChange with the balance to show, which the fixture records
 * together with its time. The stored balance and the shown one may therefore differ, and the tests
 * check both.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/camera.h"
#include "engine/store/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/coins/coin_feedback.h"
#include "meta/coins/coin_manager.h"
#include "meta/coins/coin_views.h"
#include "meta/coins/coin_widget.h"
#include "tests/coins_emoji/screen_fixture.h"

namespace {

// The victory screen's set-up: a counter at the top right, the fly-in layer
// over the canvas, a wallet holding 100 coins.
struct FlyInTest : ScreenFixture {
  // Must run before anything else in a test, since the pointers below are null until then. The
  // balance is written before the wallet exists, and quantity is the number of coin copies, which
  // limits how many can fly at once.
  void Build(int quantity) {
    engine::Prefs::SetInt("COINS", 100);
    wallet = world->CreateObject("Wallet")->AddComponent<CoinManager>();
    counter = coins::CreateCoinCounter(root());
    counter.rect->SetAnchor({1, 1});
    counter.rect->pivot = {1, 1};
    counter.rect->anchoredPosition = {-40, -60};
    effect = &coins::CreateCoinFlyIn(*canvas, *counter.icon, quantity);
    Frames(1);  // copies made, counter subscribed
    wallet->onCoinChange.Add([this](int shown) {
      told.push_back(shown);
      toldAt.push_back(world->time().time());
    });
  }
  // What the victory screen does with a reward.
  void Pay(int reward, glm::vec3 from = {0, -300, 0}) {
    // The first call changes the stored balance and the second only launches coins, so the reward
    // is counted once: 100 and a reward of 200 give 300. The final false marks the start as a
    // canvas point, not a world point.
    wallet->EarnCoinsNoUI(reward);
    wallet->EarnCoinFromPosition(reward, from, false);
  }
  // The limit of 120 frames is two seconds, well past the longest flight of about 0.89 s. Reaching
  // it is not reported here, so the checks that follow must notice coins that never landed.
  void RunUntilLanded(int maxFrames = 120) {
    for (int i = 0; i < maxFrames && effect->CoinsInFlight() > 0; ++i) Frames(1);
  }
  // The balances expected after each landing, without the starting one: Steps(100, 3, 5) is 105,
  // 110, 115. A count of zero gives an empty list.
  std::vector<int> Steps(int from, int count, int step) const {
    std::vector<int> v;
    for (int i = 1; i <= count; ++i) v.push_back(from + i * step);
    return v;
  }

  CoinManager* wallet = nullptr;
  coins::CoinCounter counter;
  CoinFeedback* effect = nullptr;
  // Filled side by side with toldAt: entry i of each belongs to the same change.
  std::vector<int> told;
  std::vector<double> toldAt;
};

TEST_F(FlyInTest, AVictoryOfTwoHundredFliesFortyCoinsThatStepTheCounterByFiveInLaunchOrder) {
  Build(40);
  const double start = world->time().time();
  const long long soundsBefore = SoundsPlayed();
  Pay(200);
  EXPECT_EQ(effect->CoinsInFlight(), 40);
  EXPECT_EQ(engine::Prefs::GetInt("COINS"), 300);  // stored in full before any coin lands
  EXPECT_EQ(counter.text->text, "100");
  RunUntilLanded();
  EXPECT_EQ(told, Steps(100, 40, 5));
  EXPECT_EQ(counter.text->text, "300");
  EXPECT_EQ(SoundsPlayed() - soundsBefore, 40);  // a clink per landing
  EXPECT_GE(Haptics(platform::HapticPattern::LightImpact), 1);
  // Coin i flies 0.5 + 0.01 i seconds: the first lands after half a second,
  // the last about 0.39 s later.
  ASSERT_EQ(toldAt.size(), 40u);
  // Landings are noticed only when a frame runs, hence the tolerance of one and a half frames.
  EXPECT_NEAR(toldAt.front() - start, 0.5, 1.5 / 60);
  // The last coin has i = 39, so it flies 0.5 + 0.39 = 0.89 s.
  EXPECT_NEAR(toldAt.back() - start, 0.89, 1.5 / 60);
}

// Twelve holds two full fives, and the remaining 2 has no coin to carry it. The counter stops at
// 110 while 112 is stored, until UpdateCurrentCoins shows the stored balance.
TEST_F(FlyInTest, ARewardOfTwelveFliesTwoCoinsAndTheRemainderShowsAtTheNextRefresh) {
  Build(40);
  Pay(12);
  EXPECT_EQ(effect->CoinsInFlight(), 2);
  EXPECT_EQ(engine::Prefs::GetInt("COINS"), 112);
  RunUntilLanded();
  EXPECT_EQ(told, (std::vector<int>{105, 110}));
  EXPECT_EQ(counter.text->text, "110");
  counter.widget->UpdateCurrentCoins();
  EXPECT_EQ(counter.text->text, "112");
}

// The expected number of coins is the reward divided by five, rounded down, and at most quantity:
// 200 with 10 copies gives 10, 4 gives 0 and 5 gives 1.
struct CapCase {
  const char* name;
  int quantity;
  int reward;
  int coinsFlying;
};

class FlyInCaps : public FlyInTest, public ::testing::WithParamInterface<CapCase> {};

// When copies run short the step stays at five instead of growing to cover the reward, so the 200
// case ends with 150 shown.
TEST_P(FlyInCaps, OnlyAsManyCoinsFlyAsThereAreCopiesAndTheCounterStepsOncePerCoin) {
  const CapCase& c = GetParam();
  Build(c.quantity);
  Pay(c.reward);
  EXPECT_EQ(effect->CoinsInFlight(), c.coinsFlying);
  RunUntilLanded();
  EXPECT_EQ(told, Steps(100, c.coinsFlying, 5));
  EXPECT_EQ(counter.text->text, std::to_string(100 + 5 * c.coinsFlying));
}

INSTANTIATE_TEST_SUITE_P(FlyIn, FlyInCaps,
                         ::testing::Values(CapCase{"MoreCoinsThanCopies", 10, 200, 10},
                                           CapCase{"LessThanOneCoin", 40, 4, 0}, CapCase{"ExactlyOneCoin", 40, 5, 1}),
                         [](const ::testing::TestParamInfo<CapCase>& row) { return std::string(row.param.name); });

// The 15 takes all three copies, so the 10 finds none. Both rewards are stored, giving 125, but
// the counter is only told up to 115.
TEST_F(FlyInTest, AFlyInWhileEveryCopyIsBusyLaunchesNothingAndItsShareIsLost) {
  Build(3);
  Pay(15);
  Pay(10);
  EXPECT_EQ(effect->CoinsInFlight(), 3);
  RunUntilLanded();
  EXPECT_EQ(told, (std::vector<int>{105, 110, 115}));  // from the first reward's starting balance
  EXPECT_EQ(engine::Prefs::GetInt("COINS"), 125);
}

TEST_F(FlyInTest, StoppingLeavesCoinsShownWhereTheyAreAndTheCounterStill) {
  Build(40);
  Pay(50);
  // Fifteen frames are a quarter of a second, so all ten coins are still in the air when they are
  // stopped.
  Frames(15);
  std::vector<glm::vec2> frozen;
  for (const auto* e : effect->entries)
    if (e->gameObject().activeSelf()) frozen.push_back(e->anchoredPosition);
  ASSERT_EQ(frozen.size(), 10u);
  wallet->StopAllUICoins();
  // Long enough for every coin to have landed if the stop had not held.
  Frames(60);
  EXPECT_TRUE(told.empty());
  EXPECT_EQ(counter.text->text, "100");
  std::vector<glm::vec2> after;
  for (const auto* e : effect->entries)
    if (e->gameObject().activeSelf()) after.push_back(e->anchoredPosition);
  EXPECT_EQ(after, frozen);
}

TEST_F(FlyInTest, CoinsBurstOutAroundTheStartThenSweepIntoTheCounter) {
  Build(40);
  const glm::vec2 start{0, -300};
  const glm::vec2 end = glm::vec2(effect->FinalPosition());
  Pay(200, glm::vec3(start, 0));
  // The reward of 200 uses all forty copies, so every entry is in flight and none has to be
  // filtered out.
  for (const auto* e : effect->entries) EXPECT_EQ(e->anchoredPosition, start);  // the first frame starts at the point
  Frames(10);  // a third of the flight: the coins have spread around the start
  float spread = 0;
  int left = 0, right = 0;
  for (const auto* e : effect->entries) {
    // Dividing each distance by the forty coins makes the sum their average distance from the
    // start.
    spread += glm::length(e->anchoredPosition - start) / 40.f;
    (e->anchoredPosition.x < start.x ? left : right) += 1;
    EXPECT_GT(glm::length(e->anchoredPosition - end), glm::length(start - end) * 0.6f);
  }
  EXPECT_GT(spread, 0.25f * static_cast<float>(effect->width));
  EXPECT_GT(left, 5);
  EXPECT_GT(right, 5);
  // Each coin vanishes where it stands as it lands, settled onto the counter.
  std::vector<glm::vec2> landedAt(effect->entries.size());
  for (int f = 0; f < 60; ++f) {
    // Positions are noted before each frame runs, so what remains for a coin is the last place it
    // was seen before being hidden. Sixty more frames cover the slowest flight.
    for (std::size_t i = 0; i < effect->entries.size(); ++i)
      if (effect->entries[i]->gameObject().activeSelf()) landedAt[i] = effect->entries[i]->anchoredPosition;
    Frames(1);
  }
  for (const glm::vec2& p : landedAt) EXPECT_LT(glm::length(p - end), 6.f);
}

TEST_F(FlyInTest, TheCoinsLandOnTheCounterIconWhereverItIsAnchored) {
  Build(40);
  // The icon sits at the counter's left end; the counter hangs from the top-right corner.
  const engine::Rect icon = counter.icon->CanvasBounds();
  // CanvasBounds and FinalPosition use different origins. Taking off half the canvas size turns
  // the icon's centre into an offset from the middle of the canvas.
  const glm::vec2 canvasCentre = canvas->size() / 2.f;
  EXPECT_NEAR(effect->FinalPosition().x, icon.center().x - canvasCentre.x, 0.5f);
  EXPECT_NEAR(effect->FinalPosition().y, icon.center().y - canvasCentre.y, 0.5f);
  // The copies are the template's coin: same art, same size, hidden until they fly.
  const auto* tmpl = effect->entryTemplate->gameObject().GetComponent<engine::ui::Image>();
  for (const auto* e : effect->entries) {
    EXPECT_FALSE(e->gameObject().activeSelf());
    EXPECT_EQ(e->gameObject().GetComponent<engine::ui::Image>()->sprite, tmpl->sprite);
    EXPECT_EQ(e->sizeDelta, effect->entryTemplate->sizeDelta);
  }
  EXPECT_FALSE(effect->entryTemplate->gameObject().activeSelf());
}

struct WorldPointCase {
  const char* name;
  glm::vec3 viewport;
};

class FlyInFromTheWorld : public FlyInTest, public ::testing::WithParamInterface<WorldPointCase> {};

// With the camera away from the origin, the centre of its view is not the world's zero point, so
// an unconverted point would miss.
TEST_P(FlyInFromTheWorld, AWorldPointStartsWhereItShowsOnTheCanvas) {
  Build(40);
  engine::GameObject* cameraObject = world->CreateObject("Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform().SetPosition({2, 1, -10});
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  const glm::vec3 point = camera->ViewportToWorldPoint(GetParam().viewport);
  wallet->EarnCoinsNoUI(10);
  wallet->EarnCoinFromPosition(10, point, true);
  const glm::vec2 size = canvas->size();
  // Viewport coordinates run from 0 to 1 with 0.5 in the middle. For LowerRight this gives a
  // quarter of the width to the right and 0.3 of the height down.
  const glm::vec2 expected{(GetParam().viewport.x - 0.5f) * size.x, (GetParam().viewport.y - 0.5f) * size.y};
  int flying = 0;
  for (const auto* e : effect->entries) {
    if (!e->gameObject().activeSelf()) continue;
    ++flying;
    EXPECT_NEAR(e->anchoredPosition.x, expected.x, 0.01f);
    EXPECT_NEAR(e->anchoredPosition.y, expected.y, 0.01f);
  }
  // Guards the loop above, which would check nothing if no coin were active. No frame has run
  // since the launch, so both coins are still at their start.
  EXPECT_EQ(flying, 2);
}

INSTANTIATE_TEST_SUITE_P(FlyIn, FlyInFromTheWorld,
                         ::testing::Values(WorldPointCase{"ScreenCentre", {0.5f, 0.5f, 10}},
                                           WorldPointCase{"LowerRight", {0.75f, 0.2f, 10}}),
                         [](const ::testing::TestParamInfo<WorldPointCase>& row) {
                           return std::string(row.param.name);
                         });

}  // namespace
