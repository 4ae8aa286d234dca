// Filling an object: what each step costs, when steps may run, the one-second
// pause once an object is paid for, and what is saved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/prefs.h"
#include "meta/island/filler_object.h"
#include "meta/island/island.h"
#include "meta/island/main_meta_controller.h"
#include "tests/island/island_test_support.h"

namespace {

using island_test::IslandWorld;
using island_test::MakeIsland;

// Holds the pointer on open water and follows the coins through the object's remaining cost, the
// controller's working balance and the saved values. The press runs one step and each held frame
// one more, so tests set the number of steps by counting frames. The working numbers change at
// every step, while saving waits for the hold to end or the object to complete. Once the cost is
// 0, the next tick or a release starts the completion pause, after which the island activates its
// next object. Steps are ignored during an object's opening bounce, so many tests let it settle
// first.
struct StepCase {
  const char* name;
  int cost;
  int coins;
  int speed;
  std::vector<float> raised;  // fill amounts raised, one per step
  int costAfter;              // remaining cost once the steps are done
  int coinsAfter;             // working balance once the steps are done
};

class FillSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(FillSteps, EachHeldFrameRunsOneStepUntilTheCoinsOrTheCostRunOut) {
  const StepCase& c = GetParam();
  IslandWorld w;
  engine::Prefs::SetInt("COINS", c.coins);
  // The second object keeps the island unfinished when the first one is paid for.
  w.Build({MakeIsland("isle", {c.cost, 50})}, c.speed);
  w.SettleBounce();
  FillerObject& object = w.object(0, 0);
  std::vector<float> raised;
  object.OnFill.Add([&raised](float amount) { raised.push_back(amount); });
  int stops = 0;
  object.OnStopFill.Add([&stops] { ++stops; });

  w.Press(w.OpenWater());
  // One frame fewer than the expected steps, because the press has already run the first.
  w.HoldFrames(static_cast<int>(c.raised.size()) - 1, w.OpenWater());
  ASSERT_EQ(raised.size(), c.raised.size());
  for (std::size_t i = 0; i < raised.size(); ++i) EXPECT_NEAR(raised[i], c.raised[i], 1e-5f) << "step " << i;
  EXPECT_EQ(object._currentCost, c.costAfter);
  EXPECT_EQ(w.scene.controller->_currentCoins, c.coinsAfter);
  EXPECT_EQ(stops, 0) << "the hold is still going";

  // Ten more held frames: no coins left to spend, or the object is paid for.
  w.HoldFrames(10, w.OpenWater());
  // Ten frames are 0.2 s, well inside the one-second pause, so a paid object is still the active
  // one here.
  EXPECT_EQ(raised.size(), c.raised.size()) << "no step without coins or cost";
  EXPECT_EQ(object._currentCost, c.costAfter);
}

// The amounts are the coins asked for so far over the full price. In the last case that is 3 / 5 =
// 0.6 although only 2 coins were there, and the cost drops by those 2, from 5 to 3.
INSTANTIATE_TEST_SUITE_P(
    Costs, FillSteps,
    ::testing::Values(StepCase{"FourCoinsForTen", 10, 4, 1, {0.1f, 0.2f, 0.3f, 0.4f}, 6, 0},
                      // The last step overpays by 2: the amount is raised as paid (1.2), then 2 coins go back.
                      StepCase{"SpeedThreeOverpays", 10, 100, 3, {0.3f, 0.6f, 0.9f, 1.2f}, 0, 90},
                      // 3 coins asked, 2 there: the missing coin stays owed.
                      StepCase{"SpeedThreeShortOfCoins", 5, 2, 3, {0.6f}, 3, 0}),
    [](const ::testing::TestParamInfo<StepCase>& param) { return std::string(param.param.name); });

// However costly, an object is paid in at most 250 steps (5 s of holding):
// cheap ones keep one coin a step, costly ones take bigger steps.
struct CostlyCase {
  const char* name;
  int cost;
  int steps;
};

class CostlyObjects : public ::testing::TestWithParam<CostlyCase> {};

TEST_P(CostlyObjects, FillInAtMostTheMostSteps) {
  const CostlyCase& c = GetParam();
  IslandWorld w;
  engine::Prefs::SetInt("COINS", 10000);
  w.Build({MakeIsland("isle", {c.cost, 50})});
  w.SettleBounce();
  FillerObject& object = w.object(0, 0);
  int steps = 0;
  object.OnFill.Add([&steps](float) { ++steps; });
  w.Press(w.OpenWater());
  // Ends on the frame that pays the last coin, before a further tick starts the completion. The
  // limit stops a fill that makes no progress.
  for (int i = 0; i < 2 * FillerObject::kMostSteps && object._currentCost > 0; ++i) w.HoldFrames(1, w.OpenWater());
  EXPECT_EQ(object._currentCost, 0);
  EXPECT_EQ(steps, c.steps);
  EXPECT_EQ(w.scene.controller->_currentCoins, 10000 - c.cost) << "an overpaid last step is given back";
}

// The counts fit a step of the price divided by 250, rounded up. A price of 251 gives 2 coins a
// step, so 126 steps pay 252 and 1 coin goes back. 1500 gives 6 coins and exactly 250 steps; 1499
// also takes 250 steps, with 1 coin returned.
INSTANTIATE_TEST_SUITE_P(Costs, CostlyObjects,
                         ::testing::Values(CostlyCase{"Cheap", 100, 100}, CostlyCase{"AtTheLimit", 250, 250},
                                           CostlyCase{"JustOver", 251, 126}, CostlyCase{"FifteenHundred", 1500, 250},
                                           CostlyCase{"OddPrice", 1499, 250}),
                         [](const ::testing::TestParamInfo<CostlyCase>& p) { return std::string(p.param.name); });

TEST(FillObject, RunningOutOfCoinsEndsTheHoldAndSavesCostAndBalance) {
  IslandWorld w;
  engine::Prefs::SetInt("COINS", 4);
  w.Build({MakeIsland("isle", {10})});
  w.SettleBounce();
  int stops = 0;
  w.object(0, 0).OnStopFill.Add([&stops] { ++stops; });
  w.Press(w.OpenWater());
  // The press and three frames spend all 4 coins, yet the hold has not ended: it notices the empty
  // balance only on the next tick.
  w.HoldFrames(3, w.OpenWater());
  EXPECT_FALSE(w.Stored("isleCurrentObjectCost")) << "nothing is saved while coins last";
  EXPECT_EQ(w.StoredInt("COINS"), 4);
  w.HoldFrames(1, w.OpenWater());  // the fifth tick finds no coins
  EXPECT_GE(stops, 1);
  EXPECT_EQ(w.StoredInt("isleCurrentObjectCost"), 6);
  EXPECT_EQ(w.StoredInt("COINS"), 0);
}

TEST(FillObject, ReleasingSavesWhatThisHoldPaid) {
  IslandWorld w;
  engine::Prefs::SetInt("COINS", 30);
  w.Build({MakeIsland("isle", {10})});
  w.SettleBounce();
  w.Press(w.OpenWater());
  // Three steps: the cost falls from 10 to 7 and the balance from 30 to 27, and the release writes
  // both.
  w.HoldFrames(2, w.OpenWater());
  w.Release(w.OpenWater());
  EXPECT_EQ(w.StoredInt("isleCurrentObjectCost"), 7);
  EXPECT_EQ(w.StoredInt("COINS"), 27);
}

TEST(FillObject, AFreshlyShownObjectIgnoresTicksWhileItBounces) {
  IslandWorld w;
  engine::Prefs::SetInt("COINS", 50);
  w.Build({MakeIsland("isle", {10})});
  FillerObject& object = w.object(0, 0);
  ASSERT_TRUE(object._isActive);
  // The tween must exist and be running; otherwise the ignored ticks below would prove nothing
  // about the bounce.
  ASSERT_TRUE(object._setActiveTween && object._setActiveTween->IsPlaying());
  const float restY = object.transform().localPosition().y;
  w.Press(w.OpenWater());
  // The press and 20 frames make 21 frames of 0.02 s.
  w.HoldFrames(20, w.OpenWater());  // 0.42 s: still bouncing (two times 0.25 s)
  EXPECT_EQ(object._currentCost, 10);
  EXPECT_GT(object.transform().localPosition().y, restY) << "up in the air";
  // 27 frames in all, or 0.54 s, so the last ones fall after the bounce and can pay.
  w.HoldFrames(6, w.OpenWater());  // the bounce ends at 0.5 s
  EXPECT_NEAR(object.transform().localPosition().y, restY, 1e-5f);
  EXPECT_LT(object._currentCost, 10);
}

TEST(FillObject, ABounceCutShortByAnotherLeavesTheObjectWhereItStood) {
  IslandWorld w;
  engine::Prefs::SetInt("COINS", 50);
  w.Build({MakeIsland("isle", {10})});
  FillerObject& object = w.object(0, 0);
  const float restY = object.transform().localPosition().y;
  w.Frames(8);  // half way up
  // Makes sure the object is off the ground before it is shown again, which is the situation under
  // test.
  ASSERT_GT(object.transform().localPosition().y, restY + 0.1f);
  w.TapButton(w.scene.ui.back.rect->gameObject());
  w.TapButton(w.scene.ui.select.rect->gameObject());  // shown again mid-bounce
  w.Seconds(1);
  // If the second bounce took the height it started from as its resting place, the object would
  // stay up in the air.
  EXPECT_NEAR(object.transform().localPosition().y, restY, 1e-5f);
}

TEST(FillObject, StepsFollowTheFixedStepNotTheFrameRate) {
  IslandWorld w;
  engine::Prefs::SetInt("COINS", 500);
  // The price is high enough that the object is not finished in either part of the test, which
  // together take about 70 steps.
  w.Build({MakeIsland("isle", {FillerObject::kMostSteps})});  // one coin a step
  w.SettleBounce();
  FillerObject& object = w.object(0, 0);
  // 120 fps: a fixed step (0.02 s) only every second or third frame.
  w.world->input().PointerPress(w.OpenWater());
  for (int i = 0; i < 120; ++i) w.Frame(1.0 / 120);
  // The price was the same constant and each step costs one coin, so the coins paid equal the
  // steps run.
  const int fast = FillerObject::kMostSteps - object._currentCost;
  EXPECT_GE(fast, 48);
  EXPECT_LE(fast, 51) << "one second holds at most fifty steps";
  // 20 fps: three fixed steps per frame, but one step per frame.
  const int before = object._currentCost;
  for (int i = 0; i < 20; ++i) w.Frame(1.0 / 20);
  // Without the limit of one step per frame, this second would hold about fifty steps. At low
  // frame rates filling therefore takes longer.
  EXPECT_EQ(before - object._currentCost, 20);
}

TEST(FillObject, PaidForObjectPausesOneSecondThenTheIslandMovesOn) {
  IslandWorld w;
  engine::Prefs::SetInt("COINS", 20);
  w.Build({MakeIsland("isle", {3, 5})});
  w.SettleBounce();
  FillerObject& first = w.object(0, 0);
  FillerObject& second = w.object(0, 1);
  int raised = 0;
  first.OnFill.Add([&raised](float) { ++raised; });
  w.Press(w.OpenWater());
  // The press and two frames pay the 3 coins; the checks below catch the state between the last
  // payment and the start of the pause.
  w.HoldFrames(2, w.OpenWater());
  ASSERT_EQ(first._currentCost, 0);
  EXPECT_FALSE(first._isDelay) << "only the next tick starts the completion";
  EXPECT_TRUE(w.AnalyticsEvents().empty());

  // This tick finds a cost of 0 and starts the pause, the report and the confetti.
  w.HoldFrames(1, w.OpenWater());
  EXPECT_TRUE(first._isDelay);
  EXPECT_EQ(w.AnalyticsEvents(), std::vector<std::string>{"Meta:Complete:Island 1:part0"});
  EXPECT_EQ(w.world->FindObjectsOfType<engine::ParticleSystem>().size(), 2u) << "the marker's sparkles and confetti";
  EXPECT_EQ(w.StoredInt("COINS"), 17) << "the balance is saved as the object completes";

  w.HoldFrames(45, w.OpenWater());  // 0.9 s of the pause
  // Holding on through the pause raises no further fill.
  EXPECT_EQ(raised, 3);
  EXPECT_EQ(w.island(0)._activePartIndex, 0);
  EXPECT_FALSE(second._isActive);
  // The index is still the old one and the cost is saved as 0, which marks the object as paid for
  // if the player leaves now.
  EXPECT_EQ(w.StoredInt("isleCurrentObjectCost"), 0);

  // With the 45 frames before, this makes 50 frames of 0.02 s, the full second.
  w.HoldFrames(5, w.OpenWater());
  EXPECT_FALSE(first._isDelay);
  EXPECT_EQ(w.island(0)._activePartIndex, 1);
  EXPECT_TRUE(second._isActive);
  EXPECT_FALSE(first._isActive);
  EXPECT_EQ(w.StoredInt("isleCurrentObjectIndex"), 1);
  // The key names the island but not the object, so a leftover 0 would make the next object look
  // paid for.
  EXPECT_FALSE(w.Stored("isleCurrentObjectCost")) << "a finished object's cost is forgotten";
  EXPECT_EQ(second._currentCost, 5);
  EXPECT_EQ(w.AnalyticsEvents().size(), 1u);
}

TEST(FillObject, LeavingDuringThePauseKeepsTheObjectPaidFor) {
  IslandWorld w;
  engine::Prefs::SetInt("COINS", 20);
  w.Build({MakeIsland("isle", {3, 5})});
  w.SettleBounce();
  w.Press(w.OpenWater());
  // Three steps and one more tick, so the hold ends just inside the pause.
  w.HoldFrames(3, w.OpenWater());
  ASSERT_TRUE(w.object(0, 0)._isDelay);
  w.Release(w.OpenWater());
  w.TapButton(w.scene.ui.back.rect->gameObject());
  // Longer than the pause, but spent on the chooser. The saved cost is still 0 afterwards, so the
  // island has not moved on while closed.
  w.Seconds(1.5);
  EXPECT_EQ(w.StoredInt("isleCurrentObjectCost"), 0);
  EXPECT_EQ(w.StoredInt("COINS"), 17);
  // Back on the island, it moves on by itself: no second charge, no second cheer.
  w.TapButton(w.scene.ui.select.rect->gameObject());
  w.SettleBounce();
  EXPECT_EQ(w.island(0)._activePartIndex, 1);
  EXPECT_EQ(w.StoredInt("isleCurrentObjectIndex"), 1);
  EXPECT_FALSE(w.Stored("isleCurrentObjectCost"));
  EXPECT_EQ(w.scene.controller->_currentCoins, 17) << "paid once";
  EXPECT_EQ(w.object(0, 1)._currentCost, 5);
  EXPECT_EQ(w.AnalyticsEvents().size(), 1u) << "reported once";
}

TEST(FillObject, LiftingTheFingerOnTheLastCoinStillCompletesTheObject) {
  IslandWorld w;
  engine::Prefs::SetInt("COINS", 20);
  w.Build({MakeIsland("isle", {3, 5})});
  w.SettleBounce();
  w.Press(w.OpenWater());
  w.HoldFrames(2, w.OpenWater());
  ASSERT_EQ(w.object(0, 0)._currentCost, 0);
  ASSERT_FALSE(w.object(0, 0)._isDelay);
  // The release does the work of the tick that did not come. Without that, the object would be
  // paid for but not completed.
  w.Release(w.OpenWater());
  EXPECT_EQ(w.AnalyticsEvents(), std::vector<std::string>{"Meta:Complete:Island 1:part0"});
  w.Seconds(1.5);
  EXPECT_EQ(w.island(0)._activePartIndex, 1);
  EXPECT_EQ(w.StoredInt("COINS"), 17);
}

TEST(FillObject, CoinsSpentOnTheVeryLastObjectReachTheWalletWithoutARelease) {
  IslandWorld w;
  engine::Prefs::SetInt("COINS", 9);
  w.Build({MakeIsland("only", {4})});
  w.SettleBounce();
  w.Press(w.OpenWater());
  // 4 steps, the tick that starts the pause and the 50 frames of the pause all fit into these 80
  // frames.
  w.HoldFrames(80, w.OpenWater());  // through the pause, the finger never lifts
  EXPECT_TRUE(w.island(0)._isCompleted);
  // With no release, this balance of 9 - 4 = 5 can only have been saved by the completion itself.
  EXPECT_EQ(w.StoredInt("COINS"), 5);
  EXPECT_EQ(w.scene.controller->_currentCoins, 5);
}

TEST(FillObject, TheFillLookRisesFromTheLowestPaintedRow) {
  IslandWorld w;
  engine::Prefs::SetInt("COINS", 50);
  island::IslandData data = MakeIsland("isle", {10});
  data.parts[0].lowestY = 380;  // 20 empty rows under the drawing
  data.parts[0].topY = 80;      // 80 empty rows above it
  w.Build({data});
  w.SettleBounce();
  FillerObject& object = w.object(0, 0);
  // Converts pixels of the island drawing into world units.
  const float k = w.scene.islands.empty() ? 0 : island::IslandLayout{}.unitsPerBasePx;
  const float footY = object.transform().position().y;
  // The fill starts at the lowest painted row, 20 pixels above the foot, so the first coins do not
  // fill empty rows.
  EXPECT_NEAR(object._yStartPosition, footY + 20 * k, 1e-4f);
  // The painted height runs from row 80 to row 380, which is 300 pixels; empty rows on either side
  // are left out.
  EXPECT_NEAR(object._objectHeight, 300 * k, 1e-4f);
  w.Press(w.OpenWater());
  // Five steps of a price of 10, so the fill amount below is 0.5.
  w.HoldFrames(4, w.OpenWater());
  const auto& material = *object._renderer.at(0)->material;
  EXPECT_EQ(material.shader(), engine::Material::kFillShader);
  // The material must hold the same start and height as the object, or the painted fill and the
  // object's own measure of it would drift apart.
  EXPECT_NEAR(material.GetFloat("_StartFillPositionY"), object._yStartPosition, 1e-5f);
  EXPECT_NEAR(material.GetFloat("_MeshHeight"), object._objectHeight, 1e-5f);
  EXPECT_NEAR(material.GetFloat("_FillAmount"), 0.5f, 1e-5f);
}

}  // namespace
