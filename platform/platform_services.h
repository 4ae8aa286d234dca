#pragma once
// The platform services the game runs beside, in one bundle: the publisher SDK, the analytics
// client, haptics and the store's review flow. Game code reaches them through Get(); the app makes
// one bundle at start-up, installs it, and has it ticked once a frame (PlatformFrameSystem).
//
//   auto store = engine::PersistentStore::Open(dataDir / "prefs.db");
//   platform::PlatformServices services(options, store->Database());
//   platform::PlatformServices::Install(services);
//   world.AddSystem<platform::PlatformFrameSystem>(world.time());
//   ...
//   platform::PlatformServices::Get().publisher().NotifyLevelStarted(3);
#include <memory>
#include <vector>

#include "engine/store/sqlite_database.h"
#include "platform/analytics_client.h"
#include "platform/haptics.h"
#include "platform/platform_options.h"
#include "platform/publisher_sdk.h"
#include "platform/store_review.h"
#include "platform/test_screen.h"

namespace platform {

class DesktopPublisherSdk;
class DesktopAnalyticsClient;
class DesktopHaptics;
class DesktopStoreReview;

class PlatformServices {
 public:
  // The desktop stand-ins. The analytics outbox is a table in analyticsDatabase: pass the player
  // store's Database() so it lives in the same file. The database must outlive the services.
  PlatformServices(const PlatformOptions& options, engine::SqliteDatabase& analyticsDatabase);
  // Any implementations: real SDK adapters on the phone, or a mix in tests.
  PlatformServices(std::unique_ptr<PublisherSdk> publisher, std::unique_ptr<AnalyticsClient> analytics,
                   std::unique_ptr<Haptics> haptics, std::unique_ptr<StoreReview> storeReview);
  // Uninstalls itself if it is the installed bundle.
  ~PlatformServices();
  PlatformServices(const PlatformServices&) = delete;
  PlatformServices& operator=(const PlatformServices&) = delete;

  // The installed bundle. Throws std::logic_error when none is installed.
  static PlatformServices& Get();
  static bool IsInstalled();
  // Replaces whatever was installed; the bundle must outlive its installation.
  static void Install(PlatformServices& services);
  static void Uninstall();

  PublisherSdk& publisher() { return *publisher_; }
  AnalyticsClient& analytics() { return *analytics_; }
  Haptics& haptics() { return *haptics_; }
  StoreReview& storeReview() { return *storeReview_; }

  // Runs every service's main-thread work for a frame that covered realSeconds.
  void Tick(double realSeconds);

  // The desktop stand-ins, or null where a real implementation is plugged in. For the developer
  // overlay, views of the test screens, and tests.
  DesktopPublisherSdk* desktopPublisher() const { return desktopPublisher_; }
  DesktopAnalyticsClient* desktopAnalytics() const { return desktopAnalytics_; }
  DesktopHaptics* desktopHaptics() const { return desktopHaptics_; }
  DesktopStoreReview* desktopStoreReview() const { return desktopStoreReview_; }
  // Every test screen open now (advert, privacy screen, review dialog), for a view to draw on top.
  std::vector<std::shared_ptr<TestScreen>> OpenTestScreens() const;

 private:
  std::unique_ptr<PublisherSdk> publisher_;
  std::unique_ptr<AnalyticsClient> analytics_;
  std::unique_ptr<Haptics> haptics_;
  std::unique_ptr<StoreReview> storeReview_;
  DesktopPublisherSdk* desktopPublisher_ = nullptr;
  DesktopAnalyticsClient* desktopAnalytics_ = nullptr;
  DesktopHaptics* desktopHaptics_ = nullptr;
  DesktopStoreReview* desktopStoreReview_ = nullptr;
};

}  // namespace platform
