#include "engine/store/store_schema.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/log.h"

namespace engine::store_schema {
namespace {

// SQLite's verdict spans lines ("*** in database main ***\nTree 3 page 7: ..."); the log wants one.
std::string OneLine(const std::string& verdict) {
  std::string line;
  for (std::size_t start = 0; start < verdict.size();) {
    const std::size_t end = std::min(verdict.find('\n', start), verdict.size());
    const std::string_view part(verdict.data() + start, end - start);
    if (!part.empty() && !part.starts_with("***")) line += line.empty() ? std::string(part) : fmt::format("; {}", part);
    start = end + 1;
  }
  return line;
}

std::optional<std::string> QuickCheckProblem(SqliteDatabase& db) {
  Statement check = db.Prepare("PRAGMA quick_check(1)");
  const std::string verdict = check.Step() ? check.ColumnText(0) : std::string("no answer");
  if (verdict == "ok") return std::nullopt;
  return fmt::format("quick_check found damage: {}", OneLine(verdict));
}

bool HasOtherTables(SqliteDatabase& db) {
  Statement query = db.Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
  return query.Step();
}

std::vector<std::string> ColumnNames(SqliteDatabase& db) {
  Statement info = db.Prepare(fmt::format("PRAGMA table_info({})", kTable));
  std::vector<std::string> names;
  while (info.Step()) names.push_back(info.ColumnText(1));
  return names;
}

}  // namespace

std::optional<std::string> FindUnusableReason(SqliteDatabase& db) {
  if (auto problem = QuickCheckProblem(db)) return problem;
  if (!db.HasTable(kTable)) {
    if (HasOtherTables(db)) return fmt::format("it is some other database, with no {} table", kTable);
    return std::nullopt;
  }
  const std::vector<std::string> columns = ColumnNames(db);
  if (columns != std::vector<std::string>{"key", "value"})
    return fmt::format("table {} has columns ({}) instead of (key, value)", kTable, fmt::join(columns, ", "));
  return std::nullopt;
}

void ConfigureDurability(SqliteDatabase& db) {
  // In WAL mode a commit is appended to the -wal file with write() before COMMIT returns, so once
  // a Set has returned the change sits in the kernel and survives the process dying at any moment
  // (SIGKILL, a crash, the phone reclaiming a backgrounded game); the next open replays the WAL.
  // That holds for synchronous=NORMAL, which only fsyncs at checkpoints. FULL would add an fsync
  // to every commit, which costs milliseconds on phone flash for every setting the game writes;
  // what NORMAL gives up is the last few commits before a sudden power cut (the file stays
  // consistent), which phones, running on a battery, rarely see. A good trade for settings.
  Statement mode = db.Prepare("PRAGMA journal_mode=WAL");
  const std::string journal = mode.Step() ? mode.ColumnText(0) : std::string();
  if (journal != "wal") {
    // A rollback journal with synchronous=NORMAL still writes every commit through before
    // returning, so a killed process loses nothing; only concurrency and speed suffer.
    Log::Warningf("store: {} can't use a WAL journal (got \"{}\"); using a rollback journal", db.Path().string(),
                  journal);
  }
  db.Exec("PRAGMA synchronous=NORMAL");
  // A few hundred commits of settings and analytics are a few hundred pages: folding them in that
  // often keeps the WAL under a megabyte, where SQLite's default lets it grow to four and keep it.
  db.KeepWalSmall(kCommitsPerCheckpoint, kMaxWalPages);
  // Only this process writes the file, so a lock is held by another of our own connections for a
  // moment at most; give up soon rather than freeze a frame.
  db.SetBusyTimeout(std::chrono::milliseconds(100));
}

void CreateTables(SqliteDatabase& db) {
  // value has no declared type, so SQLite keeps each value's own type (integer, real or text)
  // instead of converting it; the type of a key is read back from there.
  db.Exec(fmt::format("CREATE TABLE IF NOT EXISTS {} (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID",
                      kTable));
}

// Rows this build did not write (edited by hand, or by a future build) are skipped, not guessed at.
std::optional<StoreValue> ReadValue(const Statement& row, int column) {
  switch (row.ColumnType(column)) {
    case SqliteType::Integer: {
      const std::int64_t i = row.ColumnInt(column);
      if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
      return StoreValue(static_cast<int>(i));
    }
    case SqliteType::Float: {
      const double d = row.ColumnDouble(column);
      if (std::isfinite(d) && std::abs(d) > std::numeric_limits<float>::max()) return std::nullopt;
      return StoreValue(static_cast<float>(d));
    }
    case SqliteType::Text: return StoreValue(row.ColumnText(column));
    default: return std::nullopt;
  }
}

bool IsDamage(const SqliteError& error) {
  return error.PrimaryCode() == SQLITE_NOTADB || error.PrimaryCode() == SQLITE_CORRUPT;
}

}  // namespace engine::store_schema
