/*
 * Stamps each played pattern with the ticked clock and drops the oldest once the list is full.
 */
#include "platform/desktop_haptics.h"

#include "engine/core/log.h"

namespace platform {

void DesktopHaptics::Play(HapticPattern pattern) {
  engine::Log::Infof("haptics: {}", HapticPatternName(pattern));
  if (recent_.size() == kRecentCapacity) recent_.pop_front();
  recent_.push_back({pattern, now_});
}

}  // namespace platform
