// Readiness reaches the game from the frame loop, in real time, exactly once per listener.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/world.h"
#include "engine/store/persistent_store.h"
#include "platform/platform_frame_system.h"
#include "platform/platform_services.h"
#include "platform_test_support.h"

namespace {

using platform::PlatformOptions;
using platform::PlatformServices;
using platform::PublisherSdk;

class PublisherReadyTest : public platform_test::QuietTest {
 protected:
  // Must run before sdk() is used, since services_ is null until then. Tests fill in their options
  // first because the services are built from them here.
  void Start(PlatformOptions options) {
    services_ = std::make_unique<PlatformServices>(options, store_->Database());
    PlatformServices::Install(*services_);
    world_.AddSystem<platform::PlatformFrameSystem>(world_.time());
    // Adverts and countdowns run while the game is paused; readiness must too.
    world_.time().SetTimeScale(0);
  }
  PublisherSdk& sdk() { return services_->publisher(); }
  long long Frame() const { return world_.time().frameCount(); }

  // Members are destroyed in reverse order, so services_ goes first, while the world and the store
  // whose database it was built with still exist. Keep it declared last.
  engine::World world_;
  std::unique_ptr<engine::PersistentStore> store_ = engine::PersistentStore::InMemory();
  std::unique_ptr<PlatformServices> services_;
};

// readyFrame is the delay divided by the frame length, but at least 1: 0.5 s at 0.1 s a frame is
// ready on frame 5, and a zero delay still waits for frame 1.
struct ReadyCase {
  double delay;
  double frameSeconds;
  long long readyFrame;
};

class ReadyTimingTest : public PublisherReadyTest, public testing::WithParamInterface<ReadyCase> {};

TEST_P(ReadyTimingTest, ListenersAreToldOnceOnTheFrameTheDelayRunsOut) {
  const ReadyCase c = GetParam();
  PlatformOptions options;
  options.readyDelaySeconds = c.delay;
  Start(options);

  std::vector<long long> toldOnFrames;
  sdk().AddReadyListener([&] { toldOnFrames.push_back(Frame()); });
  // The sign tells the two listeners apart, so an expected {5, -5} also checks that they are
  // called in the order they were added.
  sdk().AddReadyListener([&] { toldOnFrames.push_back(-Frame()); });
  sdk().Initialize();
  EXPECT_TRUE(toldOnFrames.empty()) << "readiness must come from the frame loop, not from Initialize";

  for (long long frame = 1; frame < c.readyFrame; ++frame) {
    world_.Frame(c.frameSeconds);
    ASSERT_FALSE(sdk().IsReady()) << "frame " << frame;
  }
  // The first of these five is the ready frame; the other four would show a listener being told
  // again.
  for (int i = 0; i < 5; ++i) world_.Frame(c.frameSeconds);
  EXPECT_TRUE(sdk().IsReady());
  EXPECT_EQ(toldOnFrames, (std::vector<long long>{c.readyFrame, -c.readyFrame}));
}

// Neither 0.05 nor 1/60 is exact in binary, so a running sum of them can miss the delay by a hair.
// These cases still require readiness on frame 10 and frame 60, not one frame late.
INSTANTIATE_TEST_SUITE_P(Delays, ReadyTimingTest,
                         testing::Values(ReadyCase{0.5, 0.1, 5}, ReadyCase{0.5, 0.05, 10},
                                         ReadyCase{1.0, 1.0 / 60.0, 60}, ReadyCase{0.0, 0.05, 1}));

TEST_F(PublisherReadyTest, ListenerAddedAfterReadinessIsToldAtOnceAndOnlyOnce) {
  Start({});
  sdk().Initialize();
  for (int i = 0; i < 10; ++i) world_.Frame(0.1);
  ASSERT_TRUE(sdk().IsReady());

  int told = 0;
  // The listener is called before this returns, so there is nothing left to remove and the id is
  // 0.
  EXPECT_EQ(sdk().AddReadyListener([&] { ++told; }), 0u);
  EXPECT_EQ(told, 1);
  for (int i = 0; i < 3; ++i) world_.Frame(0.1);
  EXPECT_EQ(told, 1);
}

TEST_F(PublisherReadyTest, ListenerAddedByAReadyListenerIsToldInTheSameFrame) {
  Start({});
  int lateTold = 0;
  long long lateFrame = 0;
  sdk().AddReadyListener([&] {
    // Added while the SDK is telling its listeners. It must be called in that same frame, the
    // fifth at 0.1 s, and once: neither lost nor told twice.
    sdk().AddReadyListener([&] {
      ++lateTold;
      lateFrame = Frame();
    });
  });
  sdk().Initialize();
  for (int i = 0; i < 8; ++i) world_.Frame(0.1);
  EXPECT_EQ(lateTold, 1);
  EXPECT_EQ(lateFrame, 5);
}

TEST_F(PublisherReadyTest, RemovedListenerIsNotTold) {
  Start({});
  int kept = 0;
  int removed = 0;
  sdk().AddReadyListener([&] { ++kept; });
  const engine::ListenerId id = sdk().AddReadyListener([&] { ++removed; });
  sdk().RemoveReadyListener(id);
  sdk().Initialize();
  for (int i = 0; i < 8; ++i) world_.Frame(0.1);
  EXPECT_EQ(kept, 1);
  EXPECT_EQ(removed, 0);
}

TEST_F(PublisherReadyTest, CallingInitializeAgainDoesNotRestartTheDelay) {
  Start({});
  sdk().Initialize();
  // 0.3 s has passed when Initialize is called again. One more frame makes 0.4 s, still short, and
  // the next reaches 0.5 s; a restarted delay would have counted only 0.2 s by then.
  for (int i = 0; i < 3; ++i) world_.Frame(0.1);
  sdk().Initialize();
  world_.Frame(0.1);
  EXPECT_FALSE(sdk().IsReady());
  world_.Frame(0.1);
  EXPECT_TRUE(sdk().IsReady());
}

TEST_F(PublisherReadyTest, RemoteValuesCountOnlyOnceReady) {
  PlatformOptions options;
  options.remoteOverrides = {{"level_cap", 7}};
  Start(options);
  engine::LogCapture log;
  sdk().Initialize();
  // Until the SDK is ready the override is ignored and the caller's default comes back. Two reads
  // of the same key cost one log line between them.
  EXPECT_EQ(sdk().GetRemoteInt("level_cap", 40), 40);
  EXPECT_EQ(sdk().GetRemoteInt("level_cap", 40), 40);
  EXPECT_EQ(log.Count("\"level_cap\" read before the SDK was ready"), 1);
  for (int i = 0; i < 5; ++i) world_.Frame(0.1);
  EXPECT_EQ(sdk().GetRemoteInt("level_cap", 40), 7);
}

}  // namespace
