/*
 * Connects rewarded-video requests to the publisher SDK's events and decides when a reward is
 * paid. Listeners are attached once the SDK reports ready; a request stores its callback, and the
 * reward and close events then meet through two flags, in either order. Whichever comes second
 * runs GiveReward, which passes the stored placement to the callback.
 */
#include "game/managers/ads_manager.h"

#include "engine/core/log.h"
#include "platform/platform_services.h"

namespace {
platform::PublisherSdk& Sdk() { return platform::PlatformServices::Get().publisher(); }
}  // namespace

std::string DescribePlacement(const platform::RewardPlacement& p) {
  return fmt::format("{} ({} x{})", p.placement, p.rewardName, p.amount);
}

const char* AdsManager::AdUnitName(int adunit) {
  switch (adunit) {
    case Banner: return "BANNER";
    case OfferWall: return "OFFERWALL";
    case RewardedVideo: return "REWARDED_VIDEO";
    case Interstitial: return "INTERSTITIAL";
    default: return "UNSPECIFIED";
  }
}

void AdsManager::Awake() {
  readyListener_ = Sdk().AddReadyListener([this] { AddListeners(); });
}

void AdsManager::AddListeners() {
  _ready = true;
  engine::Log::Info("*** ADD LISTENERS ");
  rewardListener_ = Sdk().RewardGranted().Add([this](const platform::RewardPlacement& p) { OnReward(p); });
  videoClosedListener_ = Sdk().RewardedVideoClosed().Add([this](const std::string&) { OnAdClose(RewardedVideo); });
  interstitialListener_ = Sdk().InterstitialClosed().Add([this](const std::string&) { OnAdClose(Interstitial); });
}

void AdsManager::OnDestroy() {
  // The services can be uninstalled before this object is destroyed, and the removals below go
  // through Sdk(), so this check comes first.
  if (!platform::PlatformServices::IsInstalled()) return;
  Sdk().RemoveReadyListener(readyListener_);
  // The three event ids are set only in AddListeners, so before ready there is nothing more to
  // detach.
  if (!_ready) return;
  engine::Log::Info("*** REMOVE LISTENERS ");
  Sdk().RewardGranted().Remove(rewardListener_);
  Sdk().RewardedVideoClosed().Remove(videoClosedListener_);
  Sdk().InterstitialClosed().Remove(interstitialListener_);
}

bool AdsManager::CanShowRV() const { return Sdk().IsRewardedVideoAvailable(); }

void AdsManager::ShowRewardedVideo(const std::string& placement, RewardCallback callback) {
  if (!CanShowRV()) return;  // nothing to show: the button simply does nothing
  // Leaves one callback in the list, so an earlier request that was never rewarded isn't paid
  // along with this one.
  _rewardAction.Clear();
  _rewardAction.Add(std::move(callback));
  engine::Log::Info("*** SHOW REWARDED VIDEO " + placement);
  // Takes the call's result: on false, no close is awaited.
  videoShowing_ = Sdk().ShowRewardedVideo(placement);
}

void AdsManager::OnReward(const platform::RewardPlacement& placement) {
  engine::Log::Info("*** ON REWARD " + DescribePlacement(placement));
  _giveReward = true;
  _rewardPlacenacement = placement;
  if (!videoShowing_) GiveReward();  // its video has already closed
}

void AdsManager::OnAdClose(int adunit) {
  engine::Log::Info(std::string("*** AD CLOSE ") + AdUnitName(adunit));
  // An interstitial's close must not clear videoShowing_ or pay a reward that still waits for its
  // video.
  if (adunit != RewardedVideo) return;
  videoShowing_ = false;
  if (_giveReward) GiveReward();
}

void AdsManager::GiveReward() {
  engine::Log::Info("*** GIVE REWARD " + DescribePlacement(_rewardPlacenacement));
  _rewardAction.Invoke(_rewardPlacenacement);
  _rewardAction.Clear();
  _giveReward = false;
}
