#include "platform/analytics_outbox.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <ctime>

namespace platform {
namespace {

engine::Statement CreateTableAndPrepareInsert(engine::SqliteDatabase& db) {
  // AUTOINCREMENT: a sequence is never reused, even once a sender has removed the rows it sent.
  db.Exec(fmt::format(
      "CREATE TABLE IF NOT EXISTS {} ("
      "sequence INTEGER PRIMARY KEY AUTOINCREMENT, time INTEGER NOT NULL, session_id TEXT NOT NULL, "
      "identifier TEXT NOT NULL, value REAL, custom_dimension_01 TEXT)",
      AnalyticsOutbox::kTable));
  return db.Prepare(fmt::format("INSERT INTO {} (time, session_id, identifier, value, custom_dimension_01) "
                                "VALUES (?1, ?2, ?3, ?4, ?5)",
                                AnalyticsOutbox::kTable));
}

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

AnalyticsOutbox::AnalyticsOutbox(engine::SqliteDatabase& db) : db_(&db), insert_(CreateTableAndPrepareInsert(db)) {}

std::int64_t AnalyticsOutbox::Append(const OutboxEvent& e) {
  insert_.Reset();
  insert_.BindInt(1, e.timeMs).BindText(2, e.sessionId).BindText(3, e.identifier);
  if (e.value) insert_.BindDouble(4, *e.value);
  if (e.customDimension01) insert_.BindText(5, *e.customDimension01);
  insert_.Run();
  return db_->LastInsertRowId();
}

std::vector<OutboxEvent> AnalyticsOutbox::ReadAll() const {
  engine::Statement query = db_->Prepare(
      fmt::format("SELECT sequence, time, session_id, identifier, value, custom_dimension_01 FROM {} ORDER BY sequence",
                  kTable));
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
