/*
 * Turns publisher events into one line of text each and keeps the latest of them in memory. Record
 * logs the line before storing the event, so an entry later dropped from the deque has still been
 * logged. OfKind searches only what the deque still holds.
 */
#include "platform/publisher_event_log.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace platform {

std::string Describe(const PublisherEvent& e) {
  using Kind = PublisherEventKind;
  switch (e.kind) {
    case Kind::LevelStarted: return fmt::format("publisher: level {} started", e.level);
    case Kind::LevelCompleted: return fmt::format("publisher: level {} completed ({})", e.level, e.levelName);
    case Kind::LevelFailed: return fmt::format("publisher: level {} failed ({})", e.level, e.levelName);
    case Kind::RewardedVideoShown: return fmt::format("publisher: rewarded video shown at {}", e.placement);
    case Kind::RewardGranted:
      return fmt::format("publisher: reward granted at {}: {} {}", e.placement, e.amount, e.rewardName);
    case Kind::RewardedVideoClosed: return fmt::format("publisher: rewarded video closed at {}", e.placement);
    case Kind::InterstitialShown: return fmt::format("publisher: interstitial shown at {}", e.placement);
    case Kind::InterstitialClosed: return fmt::format("publisher: interstitial closed at {}", e.placement);
    case Kind::OfferDeclined: return fmt::format("publisher: offer declined at {}", e.placement);
    case Kind::PrivacyScreenShown: return "publisher: privacy screen shown";
  }
  return "publisher: ?";
}

void PublisherEventLog::Record(PublisherEvent event) {
  // Describe has to read the event before the move below, which may empty its strings.
  engine::Log::Info(Describe(event));
  // With 256 entries held, the oldest leaves before the new one goes in, so the size never passes
  // kCapacity.
  if (events_.size() == kCapacity) events_.pop_front();
  events_.push_back(std::move(event));
}

// The result holds copies, oldest first, so it stays valid when a later Record drops the
// originals.
std::vector<PublisherEvent> PublisherEventLog::OfKind(PublisherEventKind kind) const {
  std::vector<PublisherEvent> found;
  for (const PublisherEvent& e : events_)
    if (e.kind == kind) found.push_back(e);
  return found;
}

}  // namespace platform
