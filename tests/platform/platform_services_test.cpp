// The bundle game code reaches through Get(), ticked by the world's frame loop in real time.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/core/world.h"
#include "engine/store/persistent_store.h"
#include "platform/desktop_analytics_client.h"
#include "platform/desktop_haptics.h"
#include "platform/desktop_publisher_sdk.h"
#include "platform/desktop_store_review.h"
#include "platform/platform_frame_system.h"
#include "platform/platform_services.h"
#include "platform_test_support.h"

namespace {

using platform::PlatformOptions;
using platform::PlatformServices;

// Exercises PlatformServices as a whole: installing and replacing the bundle behind Get(), ticking
// its services from a World's frames, and building it from other implementations. The installed
// bundle is process-wide state, so the tests rely on each bundle uninstalling itself when it is
// destroyed. The in-memory store is a fixture member and so outlives the bundles that use its
// database.
class PlatformServicesTest : public platform_test::QuietTest {
 protected:
  std::unique_ptr<engine::PersistentStore> store_ = engine::PersistentStore::InMemory();
};

TEST_F(PlatformServicesTest, GetReachesTheInstalledBundleOnly) {
  // Needs a process with nothing installed, so a bundle left behind by an earlier test would fail
  // here. Get() then throws instead of returning a reference to nothing.
  EXPECT_FALSE(PlatformServices::IsInstalled());
  EXPECT_THROW(PlatformServices::Get(), std::logic_error);
  {
    PlatformServices services(PlatformOptions{}, store_->Database());
    PlatformServices::Install(services);
    EXPECT_EQ(&PlatformServices::Get(), &services);
    EXPECT_EQ(&PlatformServices::Get().publisher(), services.desktopPublisher());

    PlatformServices replacement(PlatformOptions{}, store_->Database());
    PlatformServices::Install(replacement);
    EXPECT_EQ(&PlatformServices::Get(), &replacement);
    PlatformServices::Uninstall();
    EXPECT_FALSE(PlatformServices::IsInstalled());

    // Installed again so that leaving the scope is what uninstalls it. replacement was declared
    // later and is destroyed first, while services is the installed one.
    PlatformServices::Install(services);
  }
  EXPECT_FALSE(PlatformServices::IsInstalled()) << "a bundle that goes uninstalls itself";
}

TEST_F(PlatformServicesTest, FrameLoopTicksEveryServiceInRealTimeWhilePaused) {
  engine::World world;
  world.AddSystem<platform::PlatformFrameSystem>(world.time());
  PlatformOptions options;
  options.readyDelaySeconds = 0.5;
  options.adCountdownSeconds = 1.0;
  PlatformServices services(options, store_->Database());
  PlatformServices::Install(services);
  // Stops game time only; the services must still receive the full 0.05 seconds of each frame.
  world.time().SetTimeScale(0);

  services.publisher().Initialize();
  int reviewAnswers = 0;
  services.storeReview().RequestReviewFlow([&](const platform::ReviewRequestResult&) { ++reviewAnswers; });
  // Ten frames of 0.05 make 0.5 seconds, just reaching readyDelaySeconds.
  for (int i = 0; i < 10; ++i) world.Frame(0.05);
  ASSERT_TRUE(services.publisher().IsReady());
  EXPECT_EQ(reviewAnswers, 1);
  // Adding 0.05 ten times can leave a rounding error, which EXPECT_DOUBLE_EQ tolerates and an
  // exact comparison might not.
  EXPECT_DOUBLE_EQ(services.desktopHaptics()->Now(), 0.5);

  int rewards = 0;
  services.publisher().RewardGranted().Add([&](const platform::RewardPlacement&) { ++rewards; });
  ASSERT_TRUE(services.publisher().ShowRewardedVideo("revive"));
  services.publisher().ShowPrivacyScreen();
  // The advert and the privacy screen are open together and each counts as one.
  EXPECT_EQ(services.OpenTestScreens().size(), 2u);
  // Twenty frames make 1.0 second, the whole advert countdown, and the reward must come exactly
  // once.
  for (int i = 0; i < 20; ++i) world.Frame(0.05);
  EXPECT_EQ(rewards, 1) << "the advert counts down while the game's time scale is 0";
  EXPECT_EQ(world.time().time(), 0.0);

  services.desktopPublisher()->CurrentAdvert()->Close();
  services.desktopPublisher()->PrivacyScreen()->Close();
  world.Frame(0.05);
  EXPECT_TRUE(services.OpenTestScreens().empty());
}

// Adds up plays and ticked seconds, so a test can see that the bundle forwards both to an
// implementation it knows only as Haptics.
class CountingHaptics final : public platform::Haptics {
 public:
  void Play(platform::HapticPattern) override { ++played; }
  void Tick(double realSeconds) override { ticked += realSeconds; }
  int played = 0;
  double ticked = 0;
};

TEST_F(PlatformServicesTest, OtherImplementationsPlugInBesideTheStandIns) {
  auto haptics = std::make_unique<CountingHaptics>();
  // Taken before the pointer is moved into the bundle; it stays valid as long as services owns the
  // object.
  CountingHaptics& counting = *haptics;
  PlatformServices services(
      std::make_unique<platform::DesktopPublisherSdk>(PlatformOptions{}),
      std::make_unique<platform::DesktopAnalyticsClient>(store_->Database(), std::vector<std::string>{}),
      std::move(haptics), std::make_unique<platform::DesktopStoreReview>(platform::ReviewFault::None, false));
  EXPECT_EQ(services.desktopHaptics(), nullptr);
  EXPECT_NE(services.desktopPublisher(), nullptr);
  services.haptics().Play(platform::HapticPattern::Success);
  services.Tick(0.25);
  EXPECT_EQ(counting.played, 1);
  EXPECT_EQ(counting.ticked, 0.25);

  // The null second argument is the analytics client; a bundle with a service missing is refused
  // at construction.
  EXPECT_THROW(PlatformServices(std::make_unique<platform::DesktopPublisherSdk>(PlatformOptions{}), nullptr,
                                std::make_unique<CountingHaptics>(),
                                std::make_unique<platform::DesktopStoreReview>(platform::ReviewFault::None, false)),
               std::invalid_argument);
}

}  // namespace
