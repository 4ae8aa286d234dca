#pragma once
// The analytics backend's client as the game sees it.
#include <string_view>

#include "platform/main_thread_service.h"

namespace platform {

class AnalyticsClient : public MainThreadService {
 public:
  // A design event: one to five ':'-separated parts, most general first ("level:complete:12").
  // Each part is 1 to 64 letters, digits, spaces or any of -_.()!? (see analytics_event_id.h).
  // An identifier that breaks the rules is logged and dropped, never sent.
  virtual void AddDesignEvent(std::string_view id) = 0;
  // The same, carrying a number (a score, seconds taken). A value that is not finite is logged and
  // the event dropped: the backend refuses it.
  virtual void AddDesignEvent(std::string_view id, float value) = 0;
  // Tags every later event of this session (e.g. with the player's experiment group). The backend
  // only accepts the values configured for the game; another is logged and dropped, and the
  // previous value stays.
  virtual void SetCustomDimension01(std::string_view value) = 0;
};

}  // namespace platform
