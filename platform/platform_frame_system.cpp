#include "platform/platform_frame_system.h"

#include "platform/platform_services.h"

namespace platform {

void PlatformFrameSystem::BeforeUpdate() {
  // The clock's double real time, not the frame's float delta, so long runs don't drift.
  const double now = time_.unscaledTime();
  const double elapsed = now - lastRealTime_;
  lastRealTime_ = now;
  if (PlatformServices::IsInstalled()) PlatformServices::Get().Tick(elapsed);
}

}  // namespace platform
