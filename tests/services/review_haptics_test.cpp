/*
 * Drives the rate-us prompt and the vibration manager through simulated frames and reads the
 * outcome from the desktop review and haptics services. The review tests run once per injected
 * fault: they ask for a review, let its routine run and check that none is left over. The haptics
 * tests count the patterns the desktop device recorded, so they check what was played and not just
 * the manager's state.
 */
#include <gtest/gtest.h>

#include "game/managers/review.h"
#include "game/managers/vibration_manager.h"
#include "platform/desktop_haptics.h"
#include "platform/desktop_store_review.h"
#include "services_fixture.h"

namespace {

struct ReviewTest : ServicesFixture, ::testing::WithParamInterface<platform::ReviewFault> {
  ReviewTest() : ServicesFixture(Options(GetParam())) {
    managers = world->CreateObject("Managers");
    review = managers->AddComponent<AndroidReviewManager>();
    rateUs = managers->AddComponent<RateUsManager>();
  }
  // Static because it runs while the base class is still being built, before the members of this
  // fixture exist.
  static platform::PlatformOptions Options(platform::ReviewFault fault) {
    platform::PlatformOptions o;
    o.reviewFault = fault;
    o.autoClose = true;
    return o;
  }
  engine::GameObject* managers;
  AndroidReviewManager* review;
  RateUsManager* rateUs;
};

TEST_P(ReviewTest, OnlyLevelsFourAndTwentyOneAskAndErrorsEndSilently) {
  engine::LogCapture log;
  for (int level : {3, 5, 20, 22}) rateUs->TryShowRateUs(level);
  Seconds(1);
  EXPECT_EQ(world->routines().Count(), 0u);
  EXPECT_EQ(review->requestsFinished(), 0);

  rateUs->TryShowRateUs(4);
  EXPECT_EQ(world->routines().Count(), 1u);
  // Polls for up to 120 frames, two seconds, and stops at the first sight of the dialog, which
  // would later close itself.
  const bool dialogShown = [&] {
    for (int i = 0; i < 120; ++i) {
      Frames(1);
      if (services->desktopStoreReview()->Dialog()) return true;
    }
    return false;
  }();
  Seconds(3);  // the dialog closes itself in headless runs
  rateUs->TryShowRateUs(21);
  Seconds(4);
  EXPECT_EQ(world->routines().Count(), 0u);  // every request ran to its end
  const bool healthy = GetParam() == platform::ReviewFault::None;
  EXPECT_EQ(dialogShown, healthy);
  // Only a healthy request counts as finished, one for level 4 and one for level 21; a failed one
  // ends its routine but adds nothing.
  EXPECT_EQ(review->requestsFinished(), healthy ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(Faults, ReviewTest,
                         ::testing::Values(platform::ReviewFault::None, platform::ReviewFault::RequestFails,
                                           platform::ReviewFault::LaunchFails));

struct HapticsTest : ServicesFixture {
  std::size_t Played(platform::HapticPattern p) {
    std::size_t n = 0;
    for (const auto& r : services->desktopHaptics()->Recent()) n += r.pattern == p;
    return n;
  }
};

TEST_F(HapticsTest, TenLightTapsWithinTheCoolDownPlayOnce) {
  VibrationManager* v = VibrationManager::Instance();
  Frames(1);
  for (int i = 0; i < 10; ++i) v->SmallVibration();
  Frames(2);  // 0.033 s: still cooling down
  v->SmallVibration();
  EXPECT_EQ(Played(platform::HapticPattern::LightImpact), 1u);
  Frames(2);  // past 0.05 s
  // The refused tap at 0.033 s must not restart the cool-down, or this one at 4 / 60 = 0.067 s
  // would be refused too.
  v->SmallVibration();
  EXPECT_EQ(Played(platform::HapticPattern::LightImpact), 2u);
}

TEST_F(HapticsTest, SwitchedOffNothingPlaysAndANewManagerKeepsTheSwitch) {
  VibrationManager* v = VibrationManager::Instance();
  v->ToggleVibration();
  v->Victory();
  v->Fail();
  v->MediumVibration();
  v->StrongVibration();
  v->SmallVibration();
  EXPECT_TRUE(services->desktopHaptics()->Recent().empty());
  v->ToggleVibration();
  v->Victory();
  v->StrongVibration();
  EXPECT_EQ(Played(platform::HapticPattern::Success), 1u);
  EXPECT_EQ(Played(platform::HapticPattern::HeavyImpact), 1u);

  v->ToggleVibration();
  // The switch is off at this point, so the new manager can only know it from somewhere that
  // outlives the destroyed object.
  world->DestroyImmediate(&v->gameObject());
  VibrationManager* fresh = VibrationManager::Instance();  // the next scene's
  EXPECT_NE(fresh, v);
  EXPECT_FALSE(fresh->useVibration);
  fresh->StrongVibration();
  EXPECT_EQ(Played(platform::HapticPattern::HeavyImpact), 1u);
}

}  // namespace
