/*
 * Owns one implementation of each of four services and makes the bundle reachable through one
 * global pointer. The first constructor builds the desktop set and delegates to the second, which
 * refuses nulls and notes which services are desktop ones. Get works only while a bundle is
 * installed, and Tick passes the frame's time to each service in a fixed order.
 */
#include "platform/platform_services.h"

#include <stdexcept>

#include "platform/desktop_analytics_client.h"
#include "platform/desktop_haptics.h"
#include "platform/desktop_publisher_sdk.h"
#include "platform/desktop_store_review.h"

namespace platform {
namespace {

// Not owned: whoever made the bundle keeps it, and its destructor clears this pointer.
PlatformServices* g_installed = nullptr;

template <typename T>
std::unique_ptr<T> Required(std::unique_ptr<T> service, const char* what) {
  // Throwing here, during member initialisation, means no bundle ever exists with a null service,
  // so the accessors and Tick dereference without a check.
  if (!service) throw std::invalid_argument(std::string("PlatformServices needs a ") + what);
  return service;
}

}  // namespace

PlatformServices::PlatformServices(const PlatformOptions& options, engine::SqliteDatabase& analyticsDatabase)
    : PlatformServices(std::make_unique<DesktopPublisherSdk>(options),
                       std::make_unique<DesktopAnalyticsClient>(analyticsDatabase, options.customDimensions01),
                       std::make_unique<DesktopHaptics>(),
                       std::make_unique<DesktopStoreReview>(options.reviewFault, options.autoClose)) {}

// The casts must read the members, because the parameters are null once moved from. The owning
// pointers are declared first in the class and so are set before the casts run; reordering the
// declarations would break that.
PlatformServices::PlatformServices(std::unique_ptr<PublisherSdk> publisher, std::unique_ptr<AnalyticsClient> analytics,
                                   std::unique_ptr<Haptics> haptics, std::unique_ptr<StoreReview> storeReview)
    : publisher_(Required(std::move(publisher), "publisher SDK")),
      analytics_(Required(std::move(analytics), "analytics client")),
      haptics_(Required(std::move(haptics), "haptics service")),
      storeReview_(Required(std::move(storeReview), "store review service")),
      desktopPublisher_(dynamic_cast<DesktopPublisherSdk*>(publisher_.get())),
      desktopAnalytics_(dynamic_cast<DesktopAnalyticsClient*>(analytics_.get())),
      desktopHaptics_(dynamic_cast<DesktopHaptics*>(haptics_.get())),
      desktopStoreReview_(dynamic_cast<DesktopStoreReview*>(storeReview_.get())) {}

PlatformServices::~PlatformServices() {
  // Another bundle may have been installed since, and destroying this one must leave it in place.
  if (g_installed == this) g_installed = nullptr;
}

PlatformServices& PlatformServices::Get() {
  if (!g_installed) throw std::logic_error("no PlatformServices installed; the app installs them at start-up");
  return *g_installed;
}

bool PlatformServices::IsInstalled() { return g_installed != nullptr; }

void PlatformServices::Install(PlatformServices& services) { g_installed = &services; }

void PlatformServices::Uninstall() { g_installed = nullptr; }

void PlatformServices::Tick(double realSeconds) {
  publisher_->Tick(realSeconds);
  analytics_->Tick(realSeconds);
  haptics_->Tick(realSeconds);
  storeReview_->Tick(realSeconds);
}

std::vector<std::shared_ptr<TestScreen>> PlatformServices::OpenTestScreens() const {
  std::vector<std::shared_ptr<TestScreen>> screens;
  const auto addIfOpen = [&screens](std::shared_ptr<TestScreen> screen) {
    if (screen && screen->IsOpen()) screens.push_back(std::move(screen));
  };
  // Null when another implementation is plugged in; that service then adds no screens.
  if (desktopPublisher_) {
    addIfOpen(desktopPublisher_->CurrentAdvert());
    addIfOpen(desktopPublisher_->PrivacyScreen());
  }
  if (desktopStoreReview_) addIfOpen(desktopStoreReview_->Dialog());
  return screens;
}

}  // namespace platform
