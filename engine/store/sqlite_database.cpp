#include "engine/store/sqlite_database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <string>
#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

struct SqliteDatabase::WalLimits {
  int commitsPerCheckpoint = 0;
  int maxPages = 0;
  int commitsSince = 0;
};

SqliteDatabase::SqliteDatabase(sqlite3* db, std::filesystem::path path) : db_(db), path_(std::move(path)) {}

SqliteDatabase SqliteDatabase::Open(const std::filesystem::path& file) { return OpenWithName(file.c_str(), file); }

SqliteDatabase SqliteDatabase::OpenInMemory() { return OpenWithName(":memory:", {}); }

#ifdef __EMSCRIPTEN__
namespace {
// In a browser the file lives in the page's memory until the page copies it
// to IndexedDB. Every commit asks for that copy; web/saves.js makes it once
// the commit has finished, and folds a burst of commits into one copy.
int KeepCommitInBrowser(void*) {
  EM_ASM({
    if (Module.parentsSaves) Module.parentsSaves.commitMade();
  });
  return 0;  // the commit goes on
}
}  // namespace
#endif

SqliteDatabase SqliteDatabase::OpenWithName(const char* name, std::filesystem::path path) {
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(name, &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    // Even a failed open usually hands back a handle holding the message; it must still be closed.
    const int extended = db ? sqlite3_extended_errcode(db) : rc;
    const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close_v2(db);
    throw SqliteError(extended, message);
  }
  sqlite3_extended_result_codes(db, 1);
#ifdef __EMSCRIPTEN__
  if (!path.empty()) sqlite3_commit_hook(db, KeepCommitInBrowser, nullptr);
#endif
  return SqliteDatabase(db, std::move(path));
}

SqliteDatabase::~SqliteDatabase() { sqlite3_close_v2(db_); }

SqliteDatabase::SqliteDatabase(SqliteDatabase&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), path_(std::move(other.path_)), walLimits_(std::move(other.walLimits_)) {}

SqliteDatabase& SqliteDatabase::operator=(SqliteDatabase&& other) noexcept {
  if (this != &other) {
    sqlite3_close_v2(db_);
    db_ = std::exchange(other.db_, nullptr);
    path_ = std::move(other.path_);
    walLimits_ = std::move(other.walLimits_);
  }
  return *this;
}

void SqliteDatabase::ThrowLastError() const { throw SqliteError(sqlite3_extended_errcode(db_), sqlite3_errmsg(db_)); }

void SqliteDatabase::Exec(std::string_view sql) {
  const std::string text(sql);
  if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) ThrowLastError();
}

namespace {

bool OnlySeparatorsLeft(const char* tail, const char* end) {
  for (; tail < end; ++tail) {
    if (*tail != ';' && *tail != ' ' && *tail != '\n' && *tail != '\t' && *tail != '\r') return false;
  }
  return true;
}

}  // namespace

Statement SqliteDatabase::Prepare(std::string_view sql) {
  sqlite3_stmt* raw = nullptr;
  const char* tail = nullptr;
  if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &raw, &tail) != SQLITE_OK) ThrowLastError();
  Statement statement(raw);
  if (!raw) throw SqliteError(SQLITE_MISUSE, fmt::format("no SQL statement in \"{}\"", sql));
  if (!OnlySeparatorsLeft(tail, sql.data() + sql.size()))
    throw SqliteError(SQLITE_MISUSE, fmt::format("Prepare takes one statement; got more in \"{}\"", sql));
  return statement;
}

bool SqliteDatabase::HasTable(std::string_view name) {
  Statement query = Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1");
  query.BindText(1, name);
  return query.Step();
}

bool SqliteDatabase::IsReadOnly() const { return sqlite3_db_readonly(db_, "main") == 1; }

bool SqliteDatabase::CheckpointAndTruncateWal() {
  return sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) == SQLITE_OK;
}

// Called by SQLite after every commit in WAL mode, with the pages the WAL now holds. It replaces
// SQLite's own auto-checkpoint, which runs its checkpoint from the same place.
int SqliteDatabase::AfterCommit(void* limits, sqlite3* db, const char* name, int pages) {
  WalLimits& l = *static_cast<WalLimits*>(limits);
  if (++l.commitsSince < l.commitsPerCheckpoint && pages < l.maxPages) return SQLITE_OK;
  // A checkpoint that can't run now (a statement still reading) is tried again after the next commit.
  if (sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) == SQLITE_OK)
    l.commitsSince = 0;
  return SQLITE_OK;
}

void SqliteDatabase::KeepWalSmall(int commits, int pages) {
  walLimits_ = std::make_unique<WalLimits>(WalLimits{commits, pages, 0});
  sqlite3_wal_hook(db_, AfterCommit, walLimits_.get());
}

void SqliteDatabase::SetBusyTimeout(std::chrono::milliseconds timeout) {
  sqlite3_busy_timeout(db_, static_cast<int>(timeout.count()));
}

bool SqliteDatabase::FileHasMoved() const {
  int moved = 0;
  if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK) return false;
  return moved != 0;
}

void SqliteDatabase::SetCheckpointOnClose(bool checkpoint) {
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, checkpoint ? 0 : 1, nullptr);
}

std::int64_t SqliteDatabase::LastInsertRowId() const { return sqlite3_last_insert_rowid(db_); }

int SqliteDatabase::Changes() const { return sqlite3_changes(db_); }

}  // namespace engine
