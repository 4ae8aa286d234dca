#include "platform/analytics_outbox.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>
#include <ctime>

#include <sqlite3.h>
#include "engine/core/log.h"

namespace platform {
namespace {

engine::Statement CreateTableAndPrepareInsert(engine::SqliteDatabase& db) {
  // AUTOINCREMENT: a sequence is never reused, even once a sender has removed the rows it sent.
  db.Exec(
      fmt::format("CREATE TABLE IF NOT EXISTS {} ("
                  "sequence INTEGER PRIMARY KEY AUTOINCREMENT, time INTEGER NOT NULL, session_id TEXT NOT NULL, "
                  "identifier TEXT NOT NULL, value REAL, custom_dimension_01 TEXT)",
                  AnalyticsOutbox::kTable));
  return db.Prepare(
      fmt::format("INSERT INTO {} (time, session_id, identifier, value, custom_dimension_01) "
                  "VALUES (?1, ?2, ?3, ?4, ?5)",
                  AnalyticsOutbox::kTable));
}

// A savepoint rather than a transaction: it nests inside one a caller may hold on the same file.
class Savepoint {
 public:
  explicit Savepoint(engine::SqliteDatabase& db) : db_(db) { db_.Exec("SAVEPOINT outbox_append"); }
  ~Savepoint() {
    if (!released_)
      sqlite3_exec(db_.Handle(), "ROLLBACK TO outbox_append; RELEASE outbox_append", nullptr, nullptr, nullptr);
  }
  Savepoint(const Savepoint&) = delete;
  Savepoint& operator=(const Savepoint&) = delete;
  void Release() {
    db_.Exec("RELEASE outbox_append");
    released_ = true;
  }

 private:
  engine::SqliteDatabase& db_;
  bool released_ = false;
};

std::string FormatUtc(std::int64_t timeMs) {
  const auto seconds = static_cast<std::time_t>(timeMs / 1000);
  return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03d}Z", fmt::gmtime(seconds), static_cast<int>(timeMs % 1000));
}

}  // namespace

std::string FormatOutboxLine(const OutboxEvent& e) {
  // Sequence 0: the event's save failed and it waits in memory for the next one.
  const std::string sequence = e.sequence > 0 ? fmt::format("#{}", e.sequence) : std::string("#unsaved");
  std::string line = fmt::format("{} {} session {} {}", sequence, FormatUtc(e.timeMs), e.sessionId, e.identifier);
  // Values come in as floats; printing them as floats gives back what the game passed ("0.1").
  if (e.value) line += fmt::format(" value={}", static_cast<float>(*e.value));
  line += fmt::format(" dimension={}", e.customDimension01.value_or("none"));
  return line;
}

AnalyticsOutbox::AnalyticsOutbox(engine::SqliteDatabase& db, std::int64_t capacity)
    : db_(&db),
      insert_(CreateTableAndPrepareInsert(db)),
      dropOldest_(db.Prepare(fmt::format("DELETE FROM {} WHERE sequence <= ?1", kTable))),
      capacity_(std::max<std::int64_t>(1, capacity)) {}

std::int64_t AnalyticsOutbox::Append(const OutboxEvent& e) {
  // The event and the room made for it commit together: a kill never leaves the outbox over its cap
  // nor an event dropped for one that was not stored.
  Savepoint savepoint(*db_);
  insert_.Reset();
  insert_.BindInt(1, e.timeMs).BindText(2, e.sessionId).BindText(3, e.identifier);
  if (e.value) insert_.BindDouble(4, *e.value);
  if (e.customDimension01) insert_.BindText(5, *e.customDimension01);
  insert_.Run();
  const std::int64_t sequence = db_->LastInsertRowId();
  // Sequences only grow, so the newest capacity_ events are those above sequence - capacity_.
  int dropped = 0;
  if (sequence > capacity_) {
    dropOldest_.Reset();
    dropOldest_.BindInt(1, sequence - capacity_).Run();
    dropped = db_->Changes();
  }
  savepoint.Release();
  if (dropped > 0 && !toldOfDrops_) {
    toldOfDrops_ = true;
    engine::Log::Warningf("analytics: the outbox is full ({} events waiting); the oldest are dropped to make room",
                          capacity_);
  }
  return sequence;
}

std::vector<OutboxEvent> AnalyticsOutbox::ReadAll() const {
  engine::Statement query = db_->Prepare(fmt::format(
      "SELECT sequence, time, session_id, identifier, value, custom_dimension_01 FROM {} ORDER BY sequence", kTable));
  std::vector<OutboxEvent> events;
  while (query.Step()) {
    OutboxEvent& e = events.emplace_back();
    e.sequence = query.ColumnInt(0);
    e.timeMs = query.ColumnInt(1);
    e.sessionId = query.ColumnText(2);
    e.identifier = query.ColumnText(3);
    if (query.ColumnType(4) != engine::SqliteType::Null) e.value = query.ColumnDouble(4);
    if (query.ColumnType(5) != engine::SqliteType::Null) e.customDimension01 = query.ColumnText(5);
  }
  return events;
}

void AnalyticsOutbox::Dump(std::ostream& out) const {
  for (const OutboxEvent& e : ReadAll()) out << FormatOutboxLine(e) << '\n';
}

}  // namespace platform
