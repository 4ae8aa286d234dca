#pragma once
// Haptics on the desktop, which has no motor: each pattern is logged as a plain line and kept in a
// short list of recent ones with the time it played, for the developer overlay to flash.
#include <cstddef>
#include <deque>

#include "platform/haptics.h"

namespace platform {

struct HapticRecord {
  HapticPattern pattern = HapticPattern::LightImpact;
  double realTime = 0;  // seconds of Now()
};

class DesktopHaptics final : public Haptics {
 public:
  static constexpr std::size_t kRecentCapacity = 8;

  void Play(HapticPattern pattern) override;
  void Tick(double realSeconds) override { now_ += realSeconds; }

  // Oldest first; at most kRecentCapacity.
  const std::deque<HapticRecord>& Recent() const { return recent_; }
  // Real seconds this service has been ticked for; an overlay fades a record by Now() - realTime.
  double Now() const { return now_; }

 private:
  std::deque<HapticRecord> recent_;
  double now_ = 0;
};

}  // namespace platform
