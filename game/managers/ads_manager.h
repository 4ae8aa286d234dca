#pragma once
#include <functional>
#include <string>

#include "engine/core/event.h"
#include "platform/publisher_types.h"
#include "platform/sdk_singleton.h"

// The one way the game asks for a rewarded video. A reward is paid once,
// after the video has closed, to the callback of the latest request, and only
// if the SDK granted the reward for that video. SDKs differ in which event
// comes first: a reward that arrives after its own video's close is paid at
// once, so a watched video is never left unpaid.
class AdsManager final : public platform::SdkSingleton<AdsManager> {
 public:
  using RewardCallback = std::function<void(const platform::RewardPlacement&)>;

  // Ad unit kinds as the SDK reports them when an advert closes.
  enum AdUnit { Unspecified = 0, Banner = 1, OfferWall = 2, RewardedVideo = 3, Interstitial = 4 };
  static const char* AdUnitName(int adunit);

  void ShowRewardedVideo(const std::string& placement, RewardCallback callback);
  bool Ready() const { return _ready; }
  bool CanShowRV() const;
  bool IsRewardedVideoAvailable() const { return CanShowRV(); }

  void OnReward(const platform::RewardPlacement& placement);
  void OnAdClose(int adunit);
  void GiveReward();
  void Fail() {}

  bool rewardPending() const { return _giveReward; }
  // A rewarded video covers the whole game until it closes.
  bool VideoOnScreen() const { return videoShowing_; }

 protected:
  void Awake() override;
  void OnDestroy() override;
  bool WantsTick() const override { return false; }

 private:
  void AddListeners();

  engine::SafeCallbackList<const platform::RewardPlacement&> _rewardAction{"AdsManager reward"};
  bool _giveReward = false;
  bool videoShowing_ = false;  // a rewarded video is on screen and hasn't closed
  bool _ready = false;
  platform::RewardPlacement _rewardPlacenacement;
  engine::ListenerId readyListener_ = 0, rewardListener_ = 0, videoClosedListener_ = 0, interstitialListener_ = 0;
};

// "Skip_RV (reward x1)": how a reward placement reads in the log.
std::string DescribePlacement(const platform::RewardPlacement& placement);
