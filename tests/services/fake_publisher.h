/*
 * Answers each request that takes a callback before the call returns, so no time has to pass in a
 * test. Showing a video only notes its placement; the outcome comes when a test invokes one of the
 * public events, the same objects that the overrides hand to listeners.
 */
#pragma once
// A publisher SDK that is always ready and always has a video, and shows
// nothing: the tests drive the reward and close events themselves.
#include <string>
#include <vector>

#include "platform/publisher_sdk.h"

class FakePublisher final : public platform::PublisherSdk {
 public:
  std::vector<std::string> shown;
  // Changes only the answer of IsRewardedVideoAvailable; ShowRewardedVideo accepts regardless, so
  // the caller has to ask first.
  bool available = true;

  void Initialize() override {}
  bool IsReady() const override { return true; }
  // The listener runs inside this call, so its owner must be ready for it before registering.
  // Nothing is stored, which is why every id can be 0 and removal does nothing.
  engine::ListenerId AddReadyListener(std::function<void()> listener) override {
    listener();
    return 0;
  }
  void RemoveReadyListener(engine::ListenerId) override {}
  // No remote values exist here, so callers get their own default.
  int GetRemoteInt(std::string_view, int fallback) const override { return fallback; }
  void NotifyLevelStarted(int) override {}
  void NotifyLevelCompleted(int, std::string_view) override {}
  void NotifyLevelFailed(int, std::string_view) override {}
  bool IsRewardedVideoAvailable() const override { return available; }
  bool ShowRewardedVideo(std::string_view placement) override {
    shown.emplace_back(placement);
    return true;
  }
  engine::Event<const platform::RewardPlacement&>& RewardGranted() override { return granted; }
  engine::Event<const std::string&>& RewardedVideoClosed() override { return closed; }
  bool IsInterstitialAvailable() const override { return true; }
  bool ShowInterstitial(std::string_view) override { return true; }
  engine::Event<const std::string&>& InterstitialClosed() override { return interstitialClosed; }
  void NotifyOfferDeclined(std::string_view, std::function<void()> done) override { done(); }
  void ShowPrivacyScreen() override {}
  engine::Event<>& PrivacyScreenClosed() override { return privacyClosed; }
  platform::TrackingStatus GetTrackingStatus() const override { return platform::TrackingStatus::Authorized; }
  void RequestTrackingAuthorization(std::function<void(platform::TrackingStatus)> answered) override {
    answered(platform::TrackingStatus::Authorized);
  }

  engine::Event<const platform::RewardPlacement&> granted;
  engine::Event<const std::string&> closed;
  engine::Event<const std::string&> interstitialClosed;
  engine::Event<> privacyClosed;
};
