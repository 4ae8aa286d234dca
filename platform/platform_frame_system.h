#pragma once
// Ticks the installed PlatformServices once a frame, after input and before behaviours' Update,
// with the real time the frame covered. Service callbacks therefore land on the main thread at
// one fixed point of the frame, and adverts keep counting down while the game's time scale is 0.
#include "engine/core/time.h"
#include "engine/core/world_system.h"

namespace platform {

class PlatformFrameSystem final : public engine::WorldSystem {
 public:
  explicit PlatformFrameSystem(const engine::Time& time) : time_(time), lastRealTime_(time.unscaledTime()) {}

  void BeforeUpdate() override;

 private:
  const engine::Time& time_;
  double lastRealTime_;
};

}  // namespace platform
