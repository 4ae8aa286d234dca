#pragma once
// The publisher SDK on the desktop: the same timing and callbacks as the phone's SDK, with test
// screens in place of real adverts and the publisher's screens, and a JSON file in place of the
// publisher's dashboard. See docs/platform.md.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/ad_slot.h"
#include "platform/main_thread_queue.h"
#include "platform/platform_options.h"
#include "platform/publisher_event_log.h"
#include "platform/publisher_sdk.h"
#include "platform/remote_config.h"
#include "platform/test_screen.h"

namespace platform {

class DesktopPublisherSdk final : public PublisherSdk {
 public:
  // How long the desktop "player" takes to answer the tracking prompt.
  static constexpr double kTrackingAnswerSeconds = 0.25;
  // How long a privacy screen stays up when options.autoClose is set.
  static constexpr double kAutoCloseSeconds = 0.5;

  explicit DesktopPublisherSdk(PlatformOptions options);

  void Initialize() override;
  bool IsReady() const override { return ready_; }
  engine::ListenerId AddReadyListener(std::function<void()> listener) override;
  void RemoveReadyListener(engine::ListenerId id) override;

  int GetRemoteInt(std::string_view key, int fallback) const override;

  void NotifyLevelStarted(int level) override;
  void NotifyLevelCompleted(int level, std::string_view name) override;
  void NotifyLevelFailed(int level, std::string_view name) override;

  bool IsRewardedVideoAvailable() const override;
  bool ShowRewardedVideo(std::string_view placement) override;
  engine::Event<const RewardPlacement&>& RewardGranted() override { return rewardGranted_; }
  engine::Event<const std::string&>& RewardedVideoClosed() override { return rewardedClosed_; }

  bool IsInterstitialAvailable() const override;
  bool ShowInterstitial(std::string_view placement) override;
  engine::Event<const std::string&>& InterstitialClosed() override { return interstitialClosed_; }

  void NotifyOfferDeclined(std::string_view placement, std::function<void()> done) override;

  void ShowPrivacyScreen() override;
  engine::Event<>& PrivacyScreenClosed() override { return privacyClosed_; }

  TrackingStatus GetTrackingStatus() const override { return tracking_; }
  void RequestTrackingAuthorization(std::function<void(TrackingStatus)> answered) override;

  void Tick(double realSeconds) override;

  // Desktop only, for views, the developer overlay and tests.
  // The advert on screen, or null.
  std::shared_ptr<TestAdvert> CurrentAdvert() const { return advert_; }
  // The privacy screen while it is open, or null.
  std::shared_ptr<TestScreen> PrivacyScreen() const { return privacy_; }
  const PublisherEventLog& EventLog() const { return log_; }
  // Real seconds this SDK has been ticked for: the clock of EventLog's entries.
  double Now() const { return now_; }

 private:
  void BecomeReady();
  void Record(PublisherEventKind kind, int level, std::string placement = {});
  bool ShowAdvert(AdvertKind kind, std::string_view placement);
  bool RefuseAdvert(std::string_view what, std::string_view placement, std::string_view why) const;
  void TickAdvert(double realSeconds);
  void FinishAdvert();
  void GrantReward(const std::string& placement);
  void TickPrivacyScreen(double realSeconds);
  RewardPlacement RewardFor(const std::string& placement) const;
  void AnswerTracking();

  PlatformOptions options_;
  double now_ = 0;
  bool initializing_ = false;
  bool ready_ = false;
  double initializedAt_ = 0;
  engine::SafeCallbackList<> readyListeners_{"publisher ready"};
  RemoteConfig remote_;
  mutable std::set<std::string, std::less<>> earlyReadsReported_;

  AdSlot rewardedSlot_;
  AdSlot interstitialSlot_;
  std::shared_ptr<TestAdvert> advert_;
  bool rewardEarned_ = false;
  engine::SafeCallbackList<const RewardPlacement&> rewardGranted_{"reward granted"};
  engine::SafeCallbackList<const std::string&> rewardedClosed_{"rewarded video closed"};
  engine::SafeCallbackList<const std::string&> interstitialClosed_{"interstitial closed"};

  std::shared_ptr<TestScreen> privacy_;
  engine::SafeCallbackList<> privacyClosed_{"privacy screen closed"};

  TrackingStatus tracking_ = TrackingStatus::NotDetermined;
  std::vector<std::function<void(TrackingStatus)>> trackingWaiters_;
  bool trackingPromptOpen_ = false;

  MainThreadQueue queue_{"publisher"};
  PublisherEventLog log_;
};

}  // namespace platform
