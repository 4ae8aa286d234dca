/*
 * Gives each vibration pattern its lower-case words; a value outside the enum matches no case and
 * comes back as "?".
 */
#include "platform/haptics.h"

namespace platform {

std::string_view HapticPatternName(HapticPattern pattern) {
  switch (pattern) {
    case HapticPattern::LightImpact: return "light impact";
    case HapticPattern::MediumImpact: return "medium impact";
    case HapticPattern::HeavyImpact: return "heavy impact";
    case HapticPattern::Success: return "success";
    case HapticPattern::Failure: return "failure";
  }
  return "?";
}

}  // namespace platform
