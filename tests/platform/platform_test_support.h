#pragma once
// Shared helpers: ticking a service through real time in fixed frames, and a quiet log.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "platform/main_thread_service.h"

namespace platform_test {

inline constexpr double kFrame = 0.05;

// Ticks whole frames until at least seconds have passed.
inline void TickFor(platform::MainThreadService& service, double seconds, double frame = kFrame) {
  const int frames = static_cast<int>(std::ceil(seconds / frame - 1e-9));
  for (int i = 0; i < frames; ++i) service.Tick(frame);
}

// Quiet from construction on, so services made as fixture members don't print either.
class QuietTest : public testing::Test {
 protected:
  QuietTest() { engine::Log::SetQuiet(true); }
  ~QuietTest() override { engine::Log::SetQuiet(false); }
};

}  // namespace platform_test
