#pragma once
// The publisher's SDK as the game sees it: start-up, remote numbers, level progress reports,
// adverts and the publisher's own screens.
//
// Every callback and event reaches the game on the main thread from the frame loop (Tick), never
// from inside the call that caused it. The one exception is AddReadyListener after readiness,
// which tells the listener at once.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "platform/main_thread_service.h"
#include "platform/publisher_types.h"

namespace platform {

class PublisherSdk : public MainThreadService {
 public:
  // Starts the SDK. Until it is ready no advert is available and every remote value reads as its
  // default. Calling it again does nothing.
  virtual void Initialize() = 0;
  virtual bool IsReady() const = 0;
  // The listener is told once, when the SDK becomes ready. A listener added after that is told at
  // once, before AddReadyListener returns, so code that waits for readiness needs no IsReady check
  // of its own and can never miss the moment. Returns an id for RemoveReadyListener, or 0 when the
  // listener was already told (there is nothing left to remove; removing 0 does nothing).
  virtual engine::ListenerId AddReadyListener(std::function<void()> listener) = 0;
  virtual void RemoveReadyListener(engine::ListenerId id) = 0;

  // A number the publisher tunes from its dashboard, or fallback when it sets none for key.
  virtual int GetRemoteInt(std::string_view key, int fallback) const = 0;

  virtual void NotifyLevelStarted(int level) = 0;
  // name: the level's own name (its row of templates), for the publisher's reports.
  virtual void NotifyLevelCompleted(int level, std::string_view name) = 0;
  virtual void NotifyLevelFailed(int level, std::string_view name) = 0;

  // Rewarded video. Show returns false, and nothing follows, when no video is available. Otherwise
  // RewardedVideoClosed follows, and RewardGranted too if the player watched to the end. The two
  // may come in either order (SDKs differ), so game code must not rely on one.
  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual bool ShowRewardedVideo(std::string_view placement) = 0;
  virtual engine::Event<const RewardPlacement&>& RewardGranted() = 0;
  virtual engine::Event<const std::string&>& RewardedVideoClosed() = 0;

  // Interstitial: a full-screen advert between levels. It never pays a reward.
  virtual bool IsInterstitialAvailable() const = 0;
  virtual bool ShowInterstitial(std::string_view placement) = 0;
  virtual engine::Event<const std::string&>& InterstitialClosed() = 0;

  // The player turned down a rewarded offer. The SDK may show something of its own first; done
  // runs once it has finished, always exactly once, a frame or more later.
  virtual void NotifyOfferDeclined(std::string_view placement, std::function<void()> done) = 0;

  virtual void ShowPrivacyScreen() = 0;
  virtual engine::Event<>& PrivacyScreenClosed() = 0;

  virtual TrackingStatus GetTrackingStatus() const = 0;
  // Asks the player whether the game may track them; only the first request asks, later ones get
  // the stored answer. answered runs a frame or more later.
  virtual void RequestTrackingAuthorization(std::function<void(TrackingStatus)> answered) = 0;
};

}  // namespace platform
