/*
 * Gives each tracking status its lower-case words; a value outside the enum matches no case and
 * comes back as "?".
 */
#include "platform/publisher_types.h"

namespace platform {

std::string_view TrackingStatusName(TrackingStatus status) {
  switch (status) {
    case TrackingStatus::NotDetermined: return "not determined";
    case TrackingStatus::Restricted: return "restricted";
    case TrackingStatus::Denied: return "denied";
    case TrackingStatus::Authorized: return "authorized";
  }
  return "?";
}

}  // namespace platform
