#include "engine/core/time.h"

#include <algorithm>

namespace engine {

void Time::BeginFrame(double realSeconds) {
  unscaledDelta_ = std::clamp(realSeconds, 0.0, kMaxFrameDelta);
  delta_ = unscaledDelta_ * timeScale_;
  unscaledTime_ += unscaledDelta_;
  time_ += delta_;
  accumulator_ += delta_;
  ++frameCount_;
}

int Time::TakeFixedSteps() {
  // A tiny epsilon keeps 0.02 s frames from drifting into a skipped step.
  constexpr double kEpsilon = 1e-9;
  int steps = 0;
  while (accumulator_ + kEpsilon >= fixedDeltaTime_) {
    accumulator_ -= fixedDeltaTime_;
    ++steps;
  }
  if (accumulator_ < 0) accumulator_ = 0;
  return steps;
}

void Time::EnterFixedStep() {
  inFixedStep_ = true;
  fixedTime_ += fixedDeltaTime_;
  ++fixedStepCount_;
}

}  // namespace engine
