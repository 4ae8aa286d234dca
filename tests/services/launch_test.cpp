/*
 * Runs the start of the game on simulated frames. The splash tests vary how late the publisher
 * becomes ready and check when, or whether, the game scene replaces the splash. The variant tests
 * feed remote overrides to ABTestManager, let the publisher deliver them, and check both the
 * variant and the label that analytics attaches to events.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "game/launch/splash_screen.h"
#include "game/managers/ab_test_manager.h"
#include "game/seam/scene_names.h"
#include "platform/desktop_analytics_client.h"
#include "services_fixture.h"

namespace {

struct SplashCase {
  double readySeconds;
  double expectOpenAt;  // seconds after start, within a frame
};

struct SplashTest : ServicesFixture, ::testing::WithParamInterface<SplashCase> {
  // GetParam is static, so it can be read here while the ServicesFixture base is still being
  // built.
  SplashTest() : ServicesFixture(Options(GetParam().readySeconds)) {
    // The game scene is a bare object, since only the switch to it matters.
    world->RegisterScene(Scenes::kParents, [] { engine::GameObject::Create("Gameplay"); });
    world->RegisterScene(Scenes::kStartup, [] { engine::GameObject::Create("Splash")->AddComponent<SplashScreen>(); });
    world->LoadSceneNow(Scenes::kStartup);
  }
  static platform::PlatformOptions Options(double ready) {
    platform::PlatformOptions o;
    o.readyDelaySeconds = ready;
    return o;
  }
};

TEST_P(SplashTest, OpensTheGameOnceBothTheMinimumTimeAndReadinessHavePassed) {
  const SplashCase c = GetParam();
  int frame = 0;
  // The cap of 600 frames, ten seconds, ends the loop if the scene never opens; the latest
  // expected opening is at five.
  while (world->activeSceneName() != Scenes::kParents && frame < 60 * 10) {
    world->Frame(1.0 / 60.0);
    ++frame;
  }
  const double openedAt = frame / 60.0;
  // Open at the first tick past both, plus the 1 ms delay (one more frame).
  EXPECT_GE(openedAt, c.expectOpenAt);
  // For an expected 2.0 seconds this accepts frames 120 to 123.
  EXPECT_LE(openedAt, c.expectOpenAt + 3 / 60.0);
}

// The later condition decides: ready at 0.5 still waits for the two second minimum, while ready at
// 5.0 opens at 5.0.
INSTANTIATE_TEST_SUITE_P(MinimumTwoSeconds, SplashTest, ::testing::Values(SplashCase{0.5, 2.0}, SplashCase{5.0, 5.0}));

struct NeverReadyTest : ServicesFixture {
  NeverReadyTest() : ServicesFixture(Options()) {}
  static platform::PlatformOptions Options() {
    platform::PlatformOptions o;
    o.readyDelaySeconds = 1e9;
    return o;
  }
};

TEST_F(NeverReadyTest, WithoutReadinessTheSplashStays) {
  // Registered so that the game scene could be loaded if the splash asked for it.
  world->RegisterScene(Scenes::kParents, [] {});
  auto* splash = world->CreateObject("Splash")->AddComponent<SplashScreen>();
  // Well past the two second minimum, so only the missing readiness holds the splash back.
  Seconds(6);
  EXPECT_FALSE(splash->loadingGame());
  EXPECT_NE(world->activeSceneName(), Scenes::kParents);
}

struct VariantCase {
  std::vector<platform::RemoteOverride> remote;
  int variant;
  const char* dimension;
};

struct ABTestTest : ServicesFixture, ::testing::WithParamInterface<VariantCase> {
  ABTestTest() : ServicesFixture(Options(GetParam().remote)) {}
  static platform::PlatformOptions Options(std::vector<platform::RemoteOverride> remote) {
    platform::PlatformOptions o;
    o.remoteOverrides = std::move(remote);
    return o;
  }
};

TEST_P(ABTestTest, VariantComesFromRemoteConfigAndLabelsAnalytics) {
  const VariantCase c = GetParam();
  auto* ab = world->CreateObject("AB")->AddComponent<ABTestManager>();
  // Until the publisher has delivered its remote values the manager reports CONTROL.
  EXPECT_EQ(ab->Variant(), ABTestManager::MetaABTest::CONTROL);
  services->publisher().Initialize();
  Seconds(0.6);
  EXPECT_TRUE(ab->variantReceived());
  // Compared as a number because the remote value may be one without a label of its own, such as
  // 7.
  EXPECT_EQ(static_cast<int>(ab->Variant()), c.variant);
  // Added after the variant arrived, so the dumped outbox must show its label.
  services->analytics().AddDesignEvent("Level:Start:1:0");
  std::ostringstream after;
  services->desktopAnalytics()->DumpOutbox(after);
  EXPECT_NE(after.str().find(c.dimension), std::string::npos) << after.str();
}

// The developer panel switches the variant mid-run: events after it carry the new one.
using VariantSwitch = ServicesFixture;

TEST_F(VariantSwitch, LabelsTheEventsAfterIt) {
  auto* ab = world->CreateObject("AB")->AddComponent<ABTestManager>();
  services->publisher().Initialize();
  Seconds(0.6);
  ab->SetVariant(ABTestManager::MetaABTest::HALF_BREEDS_1);
  EXPECT_EQ(services->desktopAnalytics()->CustomDimension01(), "HALF_BREEDS_1");
}

// No override leaves variant 0, CONTROL. The value 7 is kept as the variant, but analytics reports
// it as OTHER.
INSTANTIATE_TEST_SUITE_P(Variants, ABTestTest,
                         ::testing::Values(VariantCase{{}, 0, "CONTROL"},
                                           VariantCase{{{"HalfBreedsABTest", 2}}, 2, "HALF_BREEDS_2"},
                                           VariantCase{{{"HalfBreedsABTest", 1}}, 1, "HALF_BREEDS_1"},
                                           VariantCase{{{"HalfBreedsABTest", 7}}, 7, "dimension=OTHER"}));

}  // namespace
