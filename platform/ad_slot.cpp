#include "platform/ad_slot.h"

#include "engine/random/random.h"
#include "platform/main_thread_service.h"

namespace platform {

void AdSlot::Start() {
  if (state_ == State::Idle) Load();
}

void AdSlot::Load() {
  // value() covers [0, 1] with both ends, so the ends of the rate are settled without a draw.
  const bool filled = fillRate_ >= 1 || (fillRate_ > 0 && engine::Random::value() < fillRate_);
  if (filled) {
    state_ = State::Loaded;
  } else {
    state_ = State::WaitingToRetry;
    retryIn_ = kNoFillRetrySeconds;
  }
}

void AdSlot::Tick(double realSeconds) {
  if (state_ != State::WaitingToRetry) return;
  retryIn_ -= realSeconds;
  if (retryIn_ <= kTimeEpsilon) Load();
}

bool AdSlot::Take() {
  if (state_ != State::Loaded) return false;
  state_ = State::Showing;
  return true;
}

void AdSlot::Finished() {
  if (state_ == State::Showing) Load();
}

}  // namespace platform
