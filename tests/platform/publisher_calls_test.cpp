// The publisher SDK's other calls: level reports, the declined-offer notification, the privacy
// screen and the tracking prompt. Every callback arrives a frame or more after the call.
#include <gtest/gtest.h>

#include <vector>

#include "platform/desktop_publisher_sdk.h"
#include "platform_test_support.h"

namespace {

using platform::DesktopPublisherSdk;
using platform::PlatformOptions;
using platform::PublisherEventKind;
using platform::TrackingStatus;
using platform_test::kFrame;
using platform_test::TickFor;

class PublisherCallsTest : public platform_test::QuietTest {
 protected:
  // A zero ready delay makes the first Tick after Initialize the ready one, so no test here waits
  // out a delay. With autoClose left false the privacy screen stays up until the test closes it;
  // pass true to have it close on its own timer.
  static PlatformOptions Options(bool autoClose = false) {
    PlatformOptions options;
    options.readyDelaySeconds = 0;
    options.autoClose = autoClose;
    return options;
  }
};

TEST_F(PublisherCallsTest, LevelReportsAreLoggedAndKeptInOrder) {
  DesktopPublisherSdk sdk(Options());
  engine::LogCapture log;
  sdk.NotifyLevelStarted(3);
  // The half second between reports separates their time stamps: the first event carries 0.0 and
  // the second 0.5. The clock advances here although Initialize is not called.
  sdk.Tick(0.5);
  sdk.NotifyLevelFailed(3, "maze");
  sdk.NotifyLevelStarted(3);
  sdk.NotifyLevelCompleted(3, "maze");
  sdk.NotifyLevelStarted(4);

  struct Seen {
    PublisherEventKind kind;
    int level;
  };
  const std::vector<Seen> expected{{PublisherEventKind::LevelStarted, 3},
                                   {PublisherEventKind::LevelFailed, 3},
                                   {PublisherEventKind::LevelStarted, 3},
                                   {PublisherEventKind::LevelCompleted, 3},
                                   {PublisherEventKind::LevelStarted, 4}};
  const auto& events = sdk.EventLog().Events();
  // Fatal on a mismatch, because the loop below indexes both lists up to expected.size().
  ASSERT_EQ(events.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(events[i].kind, expected[i].kind) << i;
    EXPECT_EQ(events[i].level, expected[i].level) << i;
  }
  EXPECT_EQ(events[1].levelName, "maze");
  EXPECT_EQ(events[3].levelName, "maze");
  EXPECT_EQ(events[0].realTime, 0.0);
  EXPECT_EQ(events[1].realTime, 0.5);
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"publisher: level 3 started", "publisher: level 3 failed (maze)",
                                                   "publisher: level 3 started", "publisher: level 3 completed (maze)",
                                                   "publisher: level 4 started"}));
}

TEST_F(PublisherCallsTest, EventLogDropsTheOldestPastItsCapacity) {
  DesktopPublisherSdk sdk(Options());
  // Ten more reports than the log holds, with levels numbered from 1: levels 1 to 10 are pushed
  // out, so the front is 11 and the back is kCapacity + 10. The size check shows that the log
  // stays at its limit rather than being emptied when full.
  const int total = static_cast<int>(platform::PublisherEventLog::kCapacity) + 10;
  for (int level = 1; level <= total; ++level) sdk.NotifyLevelStarted(level);
  ASSERT_EQ(sdk.EventLog().Events().size(), platform::PublisherEventLog::kCapacity);
  EXPECT_EQ(sdk.EventLog().Events().front().level, 11);
  EXPECT_EQ(sdk.EventLog().Events().back().level, total);
}

TEST_F(PublisherCallsTest, DeclinedOfferCallsDoneOnceOnTheNextFrame) {
  DesktopPublisherSdk sdk(Options());
  int done = 0;
  sdk.NotifyOfferDeclined("revive", [&] { ++done; });
  EXPECT_EQ(done, 0);
  sdk.Tick(kFrame);
  EXPECT_EQ(done, 1);
  TickFor(sdk, 1.0);
  EXPECT_EQ(done, 1);
  const auto declined = sdk.EventLog().OfKind(PublisherEventKind::OfferDeclined);
  ASSERT_EQ(declined.size(), 1u);
  EXPECT_EQ(declined[0].placement, "revive");
}

TEST_F(PublisherCallsTest, CallbackAskedForFromAnSdkEventComesOnALaterFrame) {
  DesktopPublisherSdk sdk(Options());
  int done = 0;
  // The ready listener runs inside Tick and asks for its own callback from there. That callback
  // must wait for the following Tick, so done is still 0 after the frame that made the SDK ready.
  sdk.AddReadyListener([&] { sdk.NotifyOfferDeclined("revive", [&] { ++done; }); });
  sdk.Initialize();
  sdk.Tick(kFrame);
  ASSERT_TRUE(sdk.IsReady());
  EXPECT_EQ(done, 0);
  sdk.Tick(kFrame);
  EXPECT_EQ(done, 1);
}

TEST_F(PublisherCallsTest, PrivacyScreenStaysOpenUntilClosedThenTellsTheGameOnce) {
  DesktopPublisherSdk sdk(Options());
  int closed = 0;
  sdk.PrivacyScreenClosed().Add([&] { ++closed; });
  sdk.ShowPrivacyScreen();
  const auto screen = sdk.PrivacyScreen();
  ASSERT_NE(screen, nullptr);
  sdk.ShowPrivacyScreen();
  EXPECT_EQ(sdk.PrivacyScreen(), screen) << "a second request while open changes nothing";
  TickFor(sdk, 5.0);
  EXPECT_TRUE(screen->IsOpen());
  EXPECT_EQ(closed, 0);
  ASSERT_TRUE(screen->Close());
  // Only the first Close succeeds; the second returns false and must not lead to a second
  // notification. Closing by itself tells nobody: the listener hears of it from the next Tick,
  // after which the SDK no longer reports a screen.
  EXPECT_FALSE(screen->Close());
  EXPECT_EQ(closed, 0);
  sdk.Tick(kFrame);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(sdk.PrivacyScreen(), nullptr);
  TickFor(sdk, 1.0);
  EXPECT_EQ(closed, 1);
}

TEST_F(PublisherCallsTest, PrivacyScreenClosesItselfWhenAutoClosing) {
  DesktopPublisherSdk sdk(Options(true));
  int closed = 0;
  sdk.PrivacyScreenClosed().Add([&] { ++closed; });
  sdk.ShowPrivacyScreen();
  // Stops one frame short of the limit, so the single Tick below is the one that crosses it.
  TickFor(sdk, DesktopPublisherSdk::kAutoCloseSeconds - kFrame);
  EXPECT_EQ(closed, 0);
  sdk.Tick(kFrame);
  EXPECT_EQ(closed, 1);
}

TEST_F(PublisherCallsTest, TrackingIsAuthorizedAfterAShortDelayAndRemembered) {
  DesktopPublisherSdk sdk(Options());
  EXPECT_EQ(sdk.GetTrackingStatus(), TrackingStatus::NotDetermined);
  std::vector<TrackingStatus> answers;
  const auto record = [&](TrackingStatus s) { answers.push_back(s); };
  sdk.RequestTrackingAuthorization(record);
  sdk.RequestTrackingAuthorization(record);  // while the prompt is up: both hear the one answer
  TickFor(sdk, DesktopPublisherSdk::kTrackingAnswerSeconds - kFrame);
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(sdk.GetTrackingStatus(), TrackingStatus::NotDetermined);
  sdk.Tick(kFrame);
  EXPECT_EQ(answers, (std::vector<TrackingStatus>{TrackingStatus::Authorized, TrackingStatus::Authorized}));
  EXPECT_EQ(sdk.GetTrackingStatus(), TrackingStatus::Authorized);

  // The answer is already stored, yet the list stays at two entries until the next Tick, so the
  // callback does not run inside the request.
  sdk.RequestTrackingAuthorization(record);
  EXPECT_EQ(answers.size(), 2u) << "even a stored answer comes on a later frame";
  sdk.Tick(kFrame);
  EXPECT_EQ(answers.size(), 3u);
}

}  // namespace
