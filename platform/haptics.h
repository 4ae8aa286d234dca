#pragma once
// The phone's vibration motor, through the haptics library's five patterns.
#include <string_view>

#include "platform/main_thread_service.h"

namespace platform {

enum class HapticPattern { LightImpact, MediumImpact, HeavyImpact, Success, Failure };

// "light impact", "success", ...
std::string_view HapticPatternName(HapticPattern pattern);

class Haptics : public MainThreadService {
 public:
  virtual void Play(HapticPattern pattern) = 0;
};

}  // namespace platform
