#pragma once
// One open SQLite connection. The store keeps its key-value table here; other subsystems
// (the analytics outbox, ...) may add their own tables to the same file through Exec and Prepare
// and group writes with Transaction (sqlite_transaction.h).
// Every failure throws SqliteError carrying SQLite's message; nothing here aborts the process.
// A connection belongs to one thread at a time.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/store/sqlite_error.h"
#include "engine/store/sqlite_statement.h"

struct sqlite3;

namespace engine {

class SqliteDatabase {
 public:
  // Opens the file read-write, creating it when missing. A file the process may only read
  // opens read-only (see IsReadOnly); a file that is not a database is only noticed by the
  // first statement that reads it.
  static SqliteDatabase Open(const std::filesystem::path& file);
  // A private database that lives in memory and vanishes with the object.
  static SqliteDatabase OpenInMemory();

  ~SqliteDatabase();
  SqliteDatabase(SqliteDatabase&& other) noexcept;
  SqliteDatabase& operator=(SqliteDatabase&& other) noexcept;
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  // Runs one or more ';'-separated statements and discards any rows.
  void Exec(std::string_view sql);
  // Compiles exactly one statement; trailing statements are refused rather than silently dropped.
  Statement Prepare(std::string_view sql);

  bool HasTable(std::string_view name);
  bool IsReadOnly() const;
  // True once the file has been deleted, renamed or replaced under the open connection. SQLite
  // in WAL mode goes on writing to the vanished file without an error; callers that care ask.
  bool FileHasMoved() const;
  // On by default: closing the last connection folds the WAL into the file and deletes it.
  // Off keeps a file's bytes and its WAL untouched, for looking at a file that may be damaged.
  void SetCheckpointOnClose(bool checkpoint);
  // Folds the WAL into the file and cuts the WAL to nothing, giving its disk space back. False
  // when it couldn't (a statement still reading, or the disk refused); the WAL is then untouched.
  bool CheckpointAndTruncateWal();
  // SQLite's own checkpoints reuse the WAL but never shrink it: on a nearly full disk a WAL that
  // grew once keeps its space. From now on the WAL is folded in and truncated after every
  // `commits` commits, and as soon as it holds `pages` pages.
  void KeepWalSmall(int commits, int pages);
  // How long a write waits for another connection's lock before failing with SQLITE_BUSY.
  void SetBusyTimeout(std::chrono::milliseconds timeout);
  std::int64_t LastInsertRowId() const;
  // Rows changed by the most recent INSERT, UPDATE or DELETE.
  int Changes() const;

  // Empty for an in-memory database.
  const std::filesystem::path& Path() const { return path_; }
  sqlite3* Handle() const { return db_; }

 private:
  SqliteDatabase(sqlite3* db, std::filesystem::path path);
  static SqliteDatabase OpenWithName(const char* name, std::filesystem::path path);
  [[noreturn]] void ThrowLastError() const;

  struct WalLimits;
  static int AfterCommit(void* limits, sqlite3* db, const char* name, int pages);

  sqlite3* db_ = nullptr;
  std::filesystem::path path_;
  std::unique_ptr<WalLimits> walLimits_;  // on the heap: SQLite's hook keeps its address
};

}  // namespace engine
