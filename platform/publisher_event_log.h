#pragma once
// What the desktop publisher SDK was told and did, in order, for tests and the developer
// overlay. Each entry is also written to the engine log as the plain line Describe gives.
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace platform {

enum class PublisherEventKind {
  LevelStarted,
  LevelCompleted,
  LevelFailed,
  RewardedVideoShown,
  RewardGranted,
  RewardedVideoClosed,
  InterstitialShown,
  InterstitialClosed,
  OfferDeclined,
  PrivacyScreenShown,
};

struct PublisherEvent {
  double realTime = 0;  // seconds of the SDK's clock
  PublisherEventKind kind = PublisherEventKind::LevelStarted;
  int level = 0;           // level events
  std::string placement;   // advert and offer events
  std::string rewardName;  // RewardGranted
  int amount = 0;          // RewardGranted
  std::string levelName;   // level completed and failed
};

std::string Describe(const PublisherEvent& event);

class PublisherEventLog {
 public:
  // A long session must not grow the log without end; the oldest entries go first.
  static constexpr std::size_t kCapacity = 256;

  void Record(PublisherEvent event);
  const std::deque<PublisherEvent>& Events() const { return events_; }
  std::vector<PublisherEvent> OfKind(PublisherEventKind kind) const;

 private:
  std::deque<PublisherEvent> events_;
};

}  // namespace platform
