/*
 * Plays the SDK's life on a clock that moves only in Tick. Initialize reads the remote values and
 * notes the time; a later Tick makes the SDK ready, starts both advert slots and tells the waiting
 * listeners. Each Tick then moves the slots, the advert on screen and the privacy screen. Tracking
 * answers and the callback of a declined offer pass through the queue, so callers get them from a
 * later Tick and never inside their own call.
 */
#include "platform/desktop_publisher_sdk.h"

#include <utility>

#include "engine/core/guard.h"
#include "engine/core/log.h"

namespace platform {

// The slots read options_, not the parameter, which has been moved from by then. This relies on
// options_ being declared ahead of them.
DesktopPublisherSdk::DesktopPublisherSdk(PlatformOptions options)
    : options_(std::move(options)), rewardedSlot_(options_.adFillRate), interstitialSlot_(options_.adFillRate) {}

// ---- start-up ------------------------------------------------------------

void DesktopPublisherSdk::Initialize() {
  // A repeated call changes nothing, so the ready delay is not started over.
  if (initializing_ || ready_) return;
  initializing_ = true;
  initializedAt_ = now_;
  // Read now, as the real SDK fetches at start-up; the values only count once it is ready.
  if (!options_.remoteConfigFile.empty()) remote_ = RemoteConfig::LoadFile(options_.remoteConfigFile);
  // Has to follow the file load, which replaces remote_ as a whole and would throw the overrides
  // away.
  remote_.Apply(options_.remoteOverrides);
  engine::Log::Infof("publisher: initializing, ready in {} s", options_.readyDelaySeconds);
}

engine::ListenerId DesktopPublisherSdk::AddReadyListener(std::function<void()> listener) {
  if (!listener) return 0;
  // The listener runs inside this call and is not kept, so the id is 0: there is nothing to remove
  // later.
  if (ready_) {
    engine::Guarded("publisher ready", "callback", listener);
    return 0;
  }
  return readyListeners_.Add(std::move(listener));
}

void DesktopPublisherSdk::RemoveReadyListener(engine::ListenerId id) { readyListeners_.Remove(id); }

void DesktopPublisherSdk::BecomeReady() {
  initializing_ = false;
  ready_ = true;
  rewardedSlot_.Start();
  interstitialSlot_.Start();
  engine::Log::Infof("publisher: ready ({} remote values)", remote_.Size());
  // ready_ is already set, so a listener that adds another gets it told at once.
  readyListeners_.Invoke();
  // Readiness comes once, so the listeners and whatever they captured can be let go.
  readyListeners_.Clear();
}

int DesktopPublisherSdk::GetRemoteInt(std::string_view key, int fallback) const {
  if (!ready_) {
    // insert reports true the first time a key is seen, so a value read every frame before
    // readiness warns once per key.
    if (earlyReadsReported_.insert(std::string(key)).second)
      engine::Log::Warningf("publisher: remote value \"{}\" read before the SDK was ready; using the default {}", key,
                            fallback);
    return fallback;
  }
  return remote_.Find(key).value_or(fallback);
}

// ---- progress reports ----------------------------------------------------

void DesktopPublisherSdk::Record(PublisherEventKind kind, int level, std::string placement) {
  log_.Record({now_, kind, level, std::move(placement), {}, 0, {}});
}

void DesktopPublisherSdk::NotifyLevelStarted(int level) { Record(PublisherEventKind::LevelStarted, level); }
void DesktopPublisherSdk::NotifyLevelCompleted(int level, std::string_view name) {
  log_.Record({now_, PublisherEventKind::LevelCompleted, level, {}, {}, 0, std::string(name)});
}
void DesktopPublisherSdk::NotifyLevelFailed(int level, std::string_view name) {
  log_.Record({now_, PublisherEventKind::LevelFailed, level, {}, {}, 0, std::string(name)});
}

void DesktopPublisherSdk::NotifyOfferDeclined(std::string_view placement, std::function<void()> done) {
  Record(PublisherEventKind::OfferDeclined, 0, std::string(placement));
  // Posted even with no delay, so done never runs before this call has returned.
  queue_.Post(0, std::move(done));
}

// ---- publisher screens ---------------------------------------------------

void DesktopPublisherSdk::ShowPrivacyScreen() {
  if (privacy_) return;  // already up; a second tap on the settings button changes nothing
  privacy_ = std::make_shared<TextTestScreen>(
      "Privacy", std::vector<std::string>{"The publisher's privacy settings appear here on a phone."});
  Record(PublisherEventKind::PrivacyScreenShown, 0);
}

void DesktopPublisherSdk::TickPrivacyScreen(double realSeconds) {
  if (!privacy_) return;
  privacy_->Advance(realSeconds);
  if (options_.autoClose && privacy_->SecondsOpen() + kTimeEpsilon >= kAutoCloseSeconds) privacy_->Close();
  if (privacy_->IsOpen()) return;
  // Cleared before the handlers run, so one of them can open the screen again; the new screen
  // first advances on the next Tick.
  privacy_.reset();
  privacyClosed_.Invoke();
}

void DesktopPublisherSdk::RequestTrackingAuthorization(std::function<void(TrackingStatus)> answered) {
  if (tracking_ != TrackingStatus::NotDetermined) {
    // The status is copied into the callback, which therefore reports the answer as it stood when
    // asked.
    queue_.Post(0, [answered = std::move(answered), status = tracking_] {
      if (answered) answered(status);
    });
    return;
  }
  if (answered) trackingWaiters_.push_back(std::move(answered));
  // Requests made while the prompt is up share its answer: three calls within 0.25 s lead to one
  // prompt and three callbacks.
  if (trackingPromptOpen_) return;
  trackingPromptOpen_ = true;
  queue_.Post(kTrackingAnswerSeconds, [this] { AnswerTracking(); });
}

void DesktopPublisherSdk::AnswerTracking() {
  trackingPromptOpen_ = false;
  // Set before the waiters are called, so a waiter that asks again is answered through the queue
  // instead of opening a second prompt.
  tracking_ = TrackingStatus::Authorized;
  engine::Log::Infof("publisher: tracking {}", TrackingStatusName(tracking_));
  for (auto& waiter : std::exchange(trackingWaiters_, {}))
    engine::Guarded("tracking authorization", "callback", [&] { waiter(tracking_); });
}

// ---- frame ---------------------------------------------------------------

void DesktopPublisherSdk::Tick(double realSeconds) {
  now_ += realSeconds;
  // First, so whatever the events below make handlers post waits for the next frame.
  queue_.Tick(realSeconds);
  // The epsilon covers rounding in the summed frame times: ten steps of 0.1 add up to slightly
  // less than 1. The slots are ticked after this, so they also receive the time of the frame in
  // which they start.
  if (initializing_ && now_ - initializedAt_ + kTimeEpsilon >= options_.readyDelaySeconds) BecomeReady();
  rewardedSlot_.Tick(realSeconds);
  interstitialSlot_.Tick(realSeconds);
  TickAdvert(realSeconds);
  TickPrivacyScreen(realSeconds);
}

}  // namespace platform
