// The desktop publisher SDK's adverts: one advert on screen at a time, counted down in real time.
#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "platform/desktop_publisher_sdk.h"

namespace platform {

// An advert of either kind on screen makes both kinds unavailable. These are the conditions
// ShowAdvert checks, so the two must change together.
bool DesktopPublisherSdk::IsRewardedVideoAvailable() const { return ready_ && !advert_ && rewardedSlot_.IsLoaded(); }

bool DesktopPublisherSdk::IsInterstitialAvailable() const { return ready_ && !advert_ && interstitialSlot_.IsLoaded(); }

bool DesktopPublisherSdk::ShowRewardedVideo(std::string_view placement) {
  return ShowAdvert(AdvertKind::Rewarded, placement);
}

bool DesktopPublisherSdk::ShowInterstitial(std::string_view placement) {
  return ShowAdvert(AdvertKind::Interstitial, placement);
}

// The result is false in every case, which lets ShowAdvert log the reason and refuse in one return
// statement.
bool DesktopPublisherSdk::RefuseAdvert(std::string_view what, std::string_view placement, std::string_view why) const {
  engine::Log::Warningf("publisher: {} at {} not shown: {}", what, placement, why);
  return false;
}

bool DesktopPublisherSdk::ShowAdvert(AdvertKind kind, std::string_view placement) {
  const bool rewarded = kind == AdvertKind::Rewarded;
  const std::string_view what = rewarded ? "rewarded video" : "interstitial";
  if (!ready_) return RefuseAdvert(what, placement, "the SDK isn't ready");
  if (advert_) return RefuseAdvert(what, placement, "another advert is on screen");
  // Take comes last because it hands the loaded advert over: a refusal after it would use up an
  // advert nobody saw.
  if (!(rewarded ? rewardedSlot_ : interstitialSlot_).Take()) return RefuseAdvert(what, placement, "none is loaded");
  advert_ = std::make_shared<TestAdvert>(kind, std::string(placement), options_.adCountdownSeconds);
  // Cleared for each advert; left set, it would keep the next rewarded video from earning
  // anything.
  rewardEarned_ = false;
  Record(rewarded ? PublisherEventKind::RewardedVideoShown : PublisherEventKind::InterstitialShown, 0,
         std::string(placement));
  return true;
}

void DesktopPublisherSdk::TickAdvert(double realSeconds) {
  if (!advert_) return;
  const std::shared_ptr<TestAdvert> advert = advert_;  // a handler may show the next advert
  advert->Advance(realSeconds);
  // A closed advert's countdown stops, so one closed early never reaches the end.
  if (advert->kind() == AdvertKind::Rewarded && advert->CountdownFinished() && !rewardEarned_) {
    // Set in both event orders, and it keeps later ticks from granting again. With RewardFirst the
    // reward goes out now, while the advert is still up; with CloseFirst the flag waits for
    // FinishAdvert.
    rewardEarned_ = true;
    if (options_.adEventOrder == AdEventOrder::RewardFirst) GrantReward(advert->placement());
  }
  // Comes after the reward step, so an advert that closes itself has earned its reward by then.
  if (options_.autoClose && advert->CountdownFinished()) advert->Close();
  // An advert closed between ticks is noticed here, so the closed handlers run from Tick and not
  // from inside Close.
  if (!advert->IsOpen()) FinishAdvert();
}

void DesktopPublisherSdk::FinishAdvert() {
  // Emptied before the handlers run; otherwise a closed handler that shows another advert would be
  // refused because one is still on screen.
  const std::shared_ptr<TestAdvert> advert = std::exchange(advert_, nullptr);
  const std::string placement = advert->placement();
  if (advert->kind() == AdvertKind::Interstitial) {
    interstitialSlot_.Finished();
    Record(PublisherEventKind::InterstitialClosed, 0, placement);
    interstitialClosed_.Invoke(placement);
    return;
  }
  rewardedSlot_.Finished();
  // Worked out before the handlers run: one that shows another rewarded video resets
  // rewardEarned_, and the reward for this advert would be lost.
  const bool rewardStillOwed = rewardEarned_ && options_.adEventOrder == AdEventOrder::CloseFirst;
  Record(PublisherEventKind::RewardedVideoClosed, 0, placement);
  rewardedClosed_.Invoke(placement);
  if (rewardStillOwed) GrantReward(placement);
}

void DesktopPublisherSdk::GrantReward(const std::string& placement) {
  const RewardPlacement reward = RewardFor(placement);
  // Written to the log directly because the Record helper has no room for a reward name or amount.
  log_.Record({now_, PublisherEventKind::RewardGranted, 0, placement, reward.rewardName, reward.amount, {}});
  rewardGranted_.Invoke(reward);
}

RewardPlacement DesktopPublisherSdk::RewardFor(const std::string& placement) const {
  const auto it = std::find_if(options_.rewards.begin(), options_.rewards.end(),
                               [&](const RewardPlacement& r) { return r.placement == placement; });
  if (it != options_.rewards.end()) return *it;
  // A placement with no configured reward still pays out: 1 of "reward".
  return {placement, "reward", 1};
}

}  // namespace platform
