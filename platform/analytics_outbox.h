#pragma once
// The events waiting to be sent, kept in a table of the player's store file so a game killed at
// any moment loses none that were added. Each Append is its own commit. A sender removes the rows
// it has sent; what stays is capped, so a player who is never online doesn't fill the phone: past
// the cap the oldest events make room, and the first time that happens a line says so.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/sqlite_database.h"

namespace platform {

struct OutboxEvent {
  std::int64_t sequence = 0;  // given by the outbox; increases with every event, across sessions
  std::int64_t timeMs = 0;    // wall clock, milliseconds since 1970 UTC
  std::string sessionId;
  std::string identifier;
  std::optional<double> value;
  std::optional<std::string> customDimension01;  // as it was when the event was added
};

// "#12 2024-06-11T09:30:05.120Z session 1f0c... level:complete:3 value=1.5 dimension=CONTROL"
std::string FormatOutboxLine(const OutboxEvent& event);

class AnalyticsOutbox {
 public:
  static constexpr std::string_view kTable = "analytics_outbox";

  static constexpr std::int64_t kDefaultCapacity = 10'000;  // about 3 MB of events

  // Creates the table when missing. Throws engine::SqliteError.
  explicit AnalyticsOutbox(engine::SqliteDatabase& db, std::int64_t capacity = kDefaultCapacity);

  // Stores the event (its sequence is ignored) and returns the sequence it got. Throws
  // engine::SqliteError, and then nothing was stored.
  std::int64_t Append(const OutboxEvent& event);
  // Every stored event, oldest first.
  std::vector<OutboxEvent> ReadAll() const;
  // One FormatOutboxLine per stored event, oldest first.
  void Dump(std::ostream& out) const;

 private:
  engine::SqliteDatabase* db_;
  engine::Statement insert_;
  engine::Statement dropOldest_;
  std::int64_t capacity_;
  bool toldOfDrops_ = false;
};

}  // namespace platform
