// Test adverts: the countdown runs in real time, a watched rewarded video pays and closes in the
// configured order, closing early pays nothing, and an interstitial never pays.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/desktop_publisher_sdk.h"
#include "platform_test_support.h"

namespace {

using platform::AdEventOrder;
using platform::DesktopPublisherSdk;
using platform::PlatformOptions;
using platform::PublisherEventKind;
using platform_test::kFrame;
using platform_test::TickFor;
using Events = std::vector<std::string>;

// The settings shared by the tests: ready on the first tick, a three-second countdown, and one
// configured reward, 2 lives for "revive". Tests that need another order, automatic closing or
// fill rate change their own copy before Start.
PlatformOptions AdvertOptions() {
  PlatformOptions options;
  options.readyDelaySeconds = 0;
  options.adCountdownSeconds = 3.0;
  options.rewards = {{"revive", "lives", 2}};
  return options;
}

// A ready SDK whose advert events are written down in the order they arrive.
class AdvertTest : public platform_test::QuietTest {
 protected:
  // The handlers are added before Initialize and the first Tick, so no event can slip past the
  // list. The assert at the end leaves just this function when it fails; the calling test would
  // carry on.
  void Start(const PlatformOptions& options) {
    sdk_ = std::make_unique<DesktopPublisherSdk>(options);
    sdk_->RewardGranted().Add([this](const platform::RewardPlacement& r) {
      events_.push_back(fmt::format("reward {} {} {}", r.placement, r.amount, r.rewardName));
    });
    sdk_->RewardedVideoClosed().Add([this](const std::string& p) { events_.push_back("closed " + p); });
    sdk_->InterstitialClosed().Add([this](const std::string& p) { events_.push_back("interstitial closed " + p); });
    sdk_->Initialize();
    sdk_->Tick(kFrame);
    ASSERT_TRUE(sdk_->IsReady());
  }
  DesktopPublisherSdk& sdk() { return *sdk_; }

  std::unique_ptr<DesktopPublisherSdk> sdk_;
  Events events_;
};

// atCountdownEnd is the list right after the tick that ends the countdown, and afterClose the
// whole list once the advert is gone, so the second includes the first.
struct OrderCase {
  AdEventOrder order;
  bool autoClose;
  Events atCountdownEnd;
  Events afterClose;
};

class WatchedVideoTest : public AdvertTest, public testing::WithParamInterface<OrderCase> {};

TEST_P(WatchedVideoTest, PaysOnceTheCountdownEndsAndClosesInTheConfiguredOrder) {
  const OrderCase& c = GetParam();
  PlatformOptions options = AdvertOptions();
  options.adEventOrder = c.order;
  options.autoClose = c.autoClose;
  Start(options);

  ASSERT_TRUE(sdk().IsRewardedVideoAvailable());
  ASSERT_TRUE(sdk().ShowRewardedVideo("revive"));
  // Kept in a local because the checks after the close still read it, when CurrentAdvert() is
  // already null.
  const auto advert = sdk().CurrentAdvert();
  ASSERT_NE(advert, nullptr);
  EXPECT_EQ(advert->placement(), "revive");
  // A rewarded video may be closed from the start, at the price of its reward; an interstitial
  // refuses until its countdown is over.
  EXPECT_TRUE(advert->CloseEnabled());

  // Stops one frame short of the end, so the single Tick that follows is the one that finishes the
  // countdown and its events can be checked alone.
  TickFor(sdk(), 3.0 - kFrame);
  EXPECT_TRUE(events_.empty());
  EXPECT_NEAR(advert->secondsLeft(), kFrame, 1e-9);
  sdk().Tick(kFrame);
  EXPECT_EQ(events_, c.atCountdownEnd);

  if (!c.autoClose) {
    EXPECT_TRUE(advert->IsOpen());
    TickFor(sdk(), 5.0);  // an open advert waits for the player
    EXPECT_EQ(events_, c.atCountdownEnd);
    // Close just marks the advert as closed. The events come out of the next Tick, so the list has
    // to be unchanged in between.
    ASSERT_TRUE(advert->Close());
    EXPECT_EQ(events_, c.atCountdownEnd) << "the close reaches the game on the next frame";
    sdk().Tick(kFrame);
  }
  EXPECT_EQ(events_, c.afterClose);
  EXPECT_FALSE(advert->IsOpen());
  EXPECT_EQ(sdk().CurrentAdvert(), nullptr);
  // Another second of ticks shows that neither the close nor the reward is sent twice.
  TickFor(sdk(), 1.0);
  EXPECT_EQ(events_, c.afterClose);
}

// The same two events in both orders; 2 lives come from the entry for "revive" in AdvertOptions.
const Events kRewardThenClose{"reward revive 2 lives", "closed revive"};
const Events kCloseThenReward{"closed revive", "reward revive 2 lives"};

// Without automatic closing, RewardFirst pays when the countdown ends and reports the close later,
// while CloseFirst stays silent until the player closes and then sends both. With automatic
// closing the two events arrive in the tick that ends the countdown, so both lists are the same.
INSTANTIATE_TEST_SUITE_P(
    Orders, WatchedVideoTest,
    testing::Values(OrderCase{AdEventOrder::RewardFirst, false, {"reward revive 2 lives"}, kRewardThenClose},
                    OrderCase{AdEventOrder::CloseFirst, false, {}, kCloseThenReward},
                    OrderCase{AdEventOrder::RewardFirst, true, kRewardThenClose, kRewardThenClose},
                    OrderCase{AdEventOrder::CloseFirst, true, kCloseThenReward, kCloseThenReward}));

class EarlyCloseTest : public AdvertTest, public testing::WithParamInterface<AdEventOrder> {};

TEST_P(EarlyCloseTest, ClosingBeforeTheEndPaysNothing) {
  PlatformOptions options = AdvertOptions();
  options.adEventOrder = GetParam();
  Start(options);
  ASSERT_TRUE(sdk().ShowRewardedVideo("revive"));
  TickFor(sdk(), 3.0 - kFrame);
  // One frame of the countdown is left here. Closing has to stop it at once, although the close
  // event itself waits for the next Tick.
  ASSERT_TRUE(sdk().CurrentAdvert()->Close());
  // Had the countdown kept running after the close, this frame would have finished it.
  sdk().Tick(kFrame);
  TickFor(sdk(), 1.0);
  EXPECT_EQ(events_, Events{"closed revive"});
  // The SDK's own log is checked as well as the handlers, so a reward that was recorded without
  // reaching the game would also fail.
  EXPECT_TRUE(sdk().EventLog().OfKind(PublisherEventKind::RewardGranted).empty());
}

INSTANTIATE_TEST_SUITE_P(Orders, EarlyCloseTest, testing::Values(AdEventOrder::RewardFirst, AdEventOrder::CloseFirst));

TEST_F(AdvertTest, UnconfiguredPlacementPaysOneReward) {
  Start(AdvertOptions());
  // "double_coins" has no entry in the rewards list, so the default applies: an amount of 1 with
  // the name "reward".
  ASSERT_TRUE(sdk().ShowRewardedVideo("double_coins"));
  TickFor(sdk(), 3.0);
  sdk().CurrentAdvert()->Close();
  sdk().Tick(kFrame);
  EXPECT_EQ(events_, (Events{"reward double_coins 1 reward", "closed double_coins"}));
}

TEST_F(AdvertTest, CountdownCountsRealTimeGivenToTick) {
  Start(AdvertOptions());
  ASSERT_TRUE(sdk().ShowRewardedVideo("revive"));
  // Four ticks of 0.25 s instead of many short frames: the countdown must follow the time passed
  // in, not the number of ticks, and stand at 3 - 1 = 2.
  TickFor(sdk(), 1.0, 0.25);
  EXPECT_NEAR(sdk().CurrentAdvert()->secondsLeft(), 2.0, 1e-9);
  EXPECT_EQ(sdk().CurrentAdvert()->Lines().back(), "Reward in 2 s");
}

TEST_F(AdvertTest, NeverFillMeansNoVideoEverAndShowChangesNothing) {
  PlatformOptions options = AdvertOptions();
  options.adFillRate = 0;
  Start(options);
  engine::LogCapture log;
  // Asking again after each second gives the slots repeated chances to fill; at a rate of 0 none
  // may succeed.
  for (int second = 0; second < 10; ++second) {
    TickFor(sdk(), 1.0);
    ASSERT_FALSE(sdk().IsRewardedVideoAvailable());
    ASSERT_FALSE(sdk().IsInterstitialAvailable());
  }
  EXPECT_FALSE(sdk().ShowRewardedVideo("revive"));
  EXPECT_FALSE(sdk().ShowInterstitial("level_end"));
  EXPECT_EQ(sdk().CurrentAdvert(), nullptr);
  TickFor(sdk(), 5.0);
  EXPECT_TRUE(events_.empty());
  // One message for each of the two refused Show calls; asking whether an advert is available logs
  // none of them.
  EXPECT_EQ(log.Count("not shown: none is loaded"), 2);
}

TEST_F(AdvertTest, OneAdvertAtATimeAndNoneBeforeReadiness) {
  // This one is neither initialized nor ticked, so it must refuse even though its ready delay is
  // 0.
  DesktopPublisherSdk notReady(AdvertOptions());
  EXPECT_FALSE(notReady.IsRewardedVideoAvailable());
  EXPECT_FALSE(notReady.ShowRewardedVideo("revive"));

  Start(AdvertOptions());
  ASSERT_TRUE(sdk().ShowRewardedVideo("revive"));
  // The open video blocks both kinds, and the refused interstitial must not replace it as the
  // current advert.
  EXPECT_FALSE(sdk().IsRewardedVideoAvailable());
  EXPECT_FALSE(sdk().IsInterstitialAvailable());
  EXPECT_FALSE(sdk().ShowInterstitial("level_end"));
  EXPECT_EQ(sdk().CurrentAdvert()->placement(), "revive");
  // The tick after Close is needed: it delivers the close and frees the way for the next advert.
  sdk().CurrentAdvert()->Close();
  sdk().Tick(kFrame);
  EXPECT_TRUE(sdk().IsRewardedVideoAvailable()) << "an always-fill slot reloads as soon as the advert closes";
  EXPECT_TRUE(sdk().IsInterstitialAvailable());
}

TEST_F(AdvertTest, InterstitialClosesOnlyAfterItsCountdownAndNeverPays) {
  Start(AdvertOptions());
  ASSERT_TRUE(sdk().IsInterstitialAvailable());
  ASSERT_TRUE(sdk().ShowInterstitial("level_end"));
  const auto advert = sdk().CurrentAdvert();
  ASSERT_EQ(advert->kind(), platform::AdvertKind::Interstitial);
  // One second in, two are left, and Close returns false without changing anything. After the
  // remaining two seconds the advert is still open and silent until Close is called again.
  TickFor(sdk(), 1.0);
  EXPECT_FALSE(advert->CloseEnabled());
  EXPECT_FALSE(advert->Close());
  TickFor(sdk(), 2.0);
  EXPECT_TRUE(events_.empty());
  ASSERT_TRUE(advert->Close());
  sdk().Tick(kFrame);
  EXPECT_EQ(events_, Events{"interstitial closed level_end"});
  EXPECT_TRUE(sdk().EventLog().OfKind(PublisherEventKind::RewardGranted).empty());
}

TEST_F(AdvertTest, HandlerMayShowTheNextVideoFromTheCloseEvent) {
  PlatformOptions options = AdvertOptions();
  options.adEventOrder = AdEventOrder::CloseFirst;
  options.autoClose = true;
  Start(options);
  bool showedNext = false;
  sdk().RewardedVideoClosed().Add([&](const std::string&) {
    // Shows a new advert from inside the tick that is still reporting the old one's close, with
    // the old reward yet to be sent. The flag stops the second video's own close from starting a
    // third.
    if (!showedNext) showedNext = sdk().ShowRewardedVideo("second");
  });
  ASSERT_TRUE(sdk().ShowRewardedVideo("revive"));
  TickFor(sdk(), 3.0);
  ASSERT_TRUE(showedNext);
  // The reward must still name "revive", although "second" is the current advert by the time it is
  // sent.
  EXPECT_EQ(events_, kCloseThenReward) << "the first video's reward still arrives";
  // The second video gets its own full three seconds, and its placement has no entry in the
  // rewards list, so it pays the default.
  TickFor(sdk(), 3.0);
  EXPECT_EQ(events_, (Events{"closed revive", "reward revive 2 lives", "closed second", "reward second 1 reward"}));
}

}  // namespace
