#pragma once
// The analytics client on the desktop: checks every event as the backend would, and keeps the
// ones it accepts in the outbox table of the player's store file instead of sending them.
// `parents --dump-analytics` prints that table.
#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/store/sqlite_database.h"
#include "engine/store/write_failure_log.h"
#include "platform/analytics_client.h"
#include "platform/analytics_outbox.h"

namespace platform {

class DesktopAnalyticsClient final : public AnalyticsClient {
 public:
  // db must outlive the client. A new session id is drawn for every client, i.e. every launch.
  DesktopAnalyticsClient(engine::SqliteDatabase& db, std::vector<std::string> allowedDimensions01);

  void AddDesignEvent(std::string_view id) override;
  void AddDesignEvent(std::string_view id, float value) override;
  void SetCustomDimension01(std::string_view value) override;

  const std::string& SessionId() const { return sessionId_; }
  const std::optional<std::string>& CustomDimension01() const { return dimension01_; }
  // The outbox, oldest first, then any events whose save failed and waits for the next one.
  std::vector<OutboxEvent> Events() const;
  // One line per event in Events() order.
  void DumpOutbox(std::ostream& out) const;

 private:
  void Add(std::string_view id, std::optional<double> value);
  void SaveUnsaved();

  std::optional<AnalyticsOutbox> outbox_;  // empty when its table couldn't be made
  std::vector<std::string> allowedDimensions01_;
  std::string sessionId_;
  std::optional<std::string> dimension01_;
  // Events whose save failed (disk full, ...), saved in order ahead of the next event.
  std::deque<OutboxEvent> unsaved_;
  engine::WriteFailureLog failures_{"the analytics outbox"};
};

}  // namespace platform
