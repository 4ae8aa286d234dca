/*
 * Checks when AdsManager pays the callback of a rewarded video: once, after both the reward and
 * the close have arrived, in either order. AdsManagerTest raises those events by hand through
 * FakePublisher, which pins down replaced requests, repeated closes and interstitials.
 * AdsDesktopFlowTest runs the same manager on simulated time with a real countdown, once for each
 * event order. In both, the callbacks append a name to a list, so the tests see who was paid and
 * how often.
 */
#include <gtest/gtest.h>

#include <vector>

#include "fake_publisher.h"
#include "game/managers/ads_manager.h"
#include "platform/desktop_analytics_client.h"
#include "platform/desktop_haptics.h"
#include "platform/desktop_store_review.h"
#include "services_fixture.h"

namespace {

using platform::RewardPlacement;

// The manager's own rules, against an SDK whose events the test raises.
struct AdsManagerTest : ::testing::Test {
  AdsManagerTest() {
    engine::Log::SetQuiet(true);
    auto fake = std::make_unique<FakePublisher>();
    // Keep a plain pointer before ownership moves into the services; it stays valid as long as
    // they do.
    sdk = fake.get();
    services = std::make_unique<platform::PlatformServices>(
        std::move(fake),
        std::make_unique<platform::DesktopAnalyticsClient>(store->Database(), std::vector<std::string>{}),
        std::make_unique<platform::DesktopHaptics>(),
        std::make_unique<platform::DesktopStoreReview>(platform::ReviewFault::None, true));
    // AddComponent is given no publisher, so the services are installed before the manager is
    // created.
    platform::PlatformServices::Install(*services);
    ads = world.CreateObject("Ads")->AddComponent<AdsManager>();
  }
  // Runs before any member is destroyed, so the manager goes while the services and the list its
  // callbacks write to still exist.
  ~AdsManagerTest() override { world.DestroyImmediate(&ads->gameObject()); }
  AdsManager::RewardCallback Record(const char* who) {
    return [this, who](const RewardPlacement&) { paid.push_back(who); };
  }
  // Raises the event directly, whether or not a video was shown.
  void Reward(const char* placement = "Skip_RV") { sdk->granted.Invoke({placement, "reward", 1}); }
  // The name is fixed, yet a SkipFail_RV request is also paid on this close, so the close counts
  // for the current request whatever name it carries.
  void CloseVideo() { sdk->closed.Invoke("Skip_RV"); }

  // Declared first so that it is destroyed last: the analytics client inside the services uses its
  // database.
  std::unique_ptr<engine::PersistentStore> store = engine::PersistentStore::InMemory();
  FakePublisher* sdk;
  std::unique_ptr<platform::PlatformServices> services;
  engine::World world;
  AdsManager* ads;
  std::vector<std::string> paid;
};

TEST_F(AdsManagerTest, RewardThenClosePaysOnceAtTheClose) {
  engine::LogCapture log;
  ASSERT_TRUE(ads->Ready());
  ads->ShowRewardedVideo("Skip_RV", Record("skip"));
  EXPECT_EQ(sdk->shown, std::vector<std::string>{"Skip_RV"});
  Reward();
  EXPECT_TRUE(paid.empty());
  CloseVideo();
  // The second close finds the request already paid and must add nothing.
  CloseVideo();
  EXPECT_EQ(paid, std::vector<std::string>{"skip"});
  EXPECT_TRUE(log.Contains("*** SHOW REWARDED VIDEO Skip_RV"));
  EXPECT_TRUE(log.Contains("*** ON REWARD Skip_RV"));
  EXPECT_TRUE(log.Contains("*** AD CLOSE REWARDED_VIDEO"));
  EXPECT_TRUE(log.Contains("*** GIVE REWARD Skip_RV"));
}

TEST_F(AdsManagerTest, CloseWithoutRewardPaysNothingAndANewRequestReplacesTheCallback) {
  ads->ShowRewardedVideo("Skip_RV", Record("first"));
  CloseVideo();
  EXPECT_TRUE(paid.empty());
  // The first request closed unpaid and could still have taken a late reward; the new request must
  // end that claim.
  ads->ShowRewardedVideo("SkipFail_RV", Record("second"));
  Reward("SkipFail_RV");
  CloseVideo();
  EXPECT_EQ(paid, std::vector<std::string>{"second"});
}

TEST_F(AdsManagerTest, TwoRequestsInARowOnlyTheSecondCanBePaid) {
  ads->ShowRewardedVideo("Skip_RV", Record("first"));
  ads->ShowRewardedVideo("Skip_RV", Record("second"));
  Reward();
  CloseVideo();
  EXPECT_EQ(paid, std::vector<std::string>{"second"});
}

TEST_F(AdsManagerTest, ARewardThatFollowsItsVideosCloseIsPaidToThatRequestAtOnce) {
  // Some SDKs report the close first and the reward a moment later.
  ads->ShowRewardedVideo("Skip_RV", Record("watched"));
  CloseVideo();
  Reward();
  EXPECT_EQ(paid, std::vector<std::string>{"watched"});
  EXPECT_FALSE(ads->rewardPending());
}

TEST_F(AdsManagerTest, AnInterstitialClosePaysNothingWhileARewardIsPending) {
  ads->ShowRewardedVideo("Skip_RV", Record("video"));
  Reward();
  // Interstitials report through their own event, which must not complete the waiting video
  // reward.
  sdk->interstitialClosed.Invoke("Level_End");
  EXPECT_TRUE(paid.empty());
  EXPECT_TRUE(ads->rewardPending());
  CloseVideo();
  EXPECT_EQ(paid, std::vector<std::string>{"video"});
}

TEST_F(AdsManagerTest, NoVideoAvailableIsASilentNoOp) {
  sdk->available = false;
  engine::LogCapture log;
  ads->ShowRewardedVideo("Skip_RV", Record("never"));
  // Both events are raised anyway, to show that a refused request left no callback behind to pay.
  Reward();
  CloseVideo();
  EXPECT_TRUE(paid.empty());  // the request was never registered
  EXPECT_TRUE(sdk->shown.empty());
  EXPECT_FALSE(log.Contains("*** SHOW REWARDED VIDEO"));
}

struct AdsDesktopFlowTest : ServicesFixture, ::testing::WithParamInterface<platform::AdEventOrder> {
  AdsDesktopFlowTest() : ServicesFixture(Options(GetParam())) {
    ads = world->CreateObject("Ads")->AddComponent<AdsManager>();
    sdk().Initialize();
    // Lets the publisher become ready before the tests ask for a video.
    Seconds(0.6);
  }
  static platform::PlatformOptions Options(platform::AdEventOrder order) {
    platform::PlatformOptions o;
    o.adCountdownSeconds = 0.5;
    o.adEventOrder = order;
    o.autoClose = true;
    return o;
  }
  AdsManager* ads;
};

TEST_P(AdsDesktopFlowTest, AWatchedVideoPaysOnceAndAnEarlyClosePaysNothing) {
  std::vector<std::string> paid;
  ads->ShowRewardedVideo("Skip_RV", [&](const RewardPlacement&) { paid.push_back("watched"); });
  // One second outlasts the 0.5 second countdown, and autoClose ends the advert with no call to
  // Close.
  Seconds(1.0);
  EXPECT_EQ(paid, std::vector<std::string>{"watched"});
  ads->ShowRewardedVideo("Skip_RV", [&](const RewardPlacement&) { paid.push_back("closed early"); });
  // Only 0.1 of the 0.5 seconds has passed, so the advert is still up and closing it earns
  // nothing. The further second below would expose a reward arriving late.
  Seconds(0.1);
  ASSERT_TRUE(sdk().CurrentAdvert());
  EXPECT_TRUE(sdk().CurrentAdvert()->Close());
  Seconds(1.0);
  EXPECT_EQ(paid, std::vector<std::string>{"watched"});
  EXPECT_FALSE(ads->rewardPending());
}

INSTANTIATE_TEST_SUITE_P(BothEventOrders, AdsDesktopFlowTest,
                         ::testing::Values(platform::AdEventOrder::RewardFirst, platform::AdEventOrder::CloseFirst));

}  // namespace
