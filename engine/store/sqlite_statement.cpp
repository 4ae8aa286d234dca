/*
 * Owns one prepared SQLite statement and turns failed binds and steps into SqliteError. Bind the
 * parameters, counted from 1, then either call Step and read columns, counted from 0, while it
 * returns true, or call Run when the rows don't matter. Call Reset before binding again, as SQLite
 * refuses to bind while a statement is partway through its rows.
 */
#include "engine/store/sqlite_statement.h"

#include <sqlite3.h>

#include <utility>

#include "engine/store/sqlite_error.h"

namespace engine {

// Finalizing null does nothing, so a moved-from statement can be destroyed.
Statement::~Statement() { sqlite3_finalize(statement_); }

Statement::Statement(Statement&& other) noexcept : statement_(std::exchange(other.statement_, nullptr)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
  if (this != &other) {
    sqlite3_finalize(statement_);
    statement_ = std::exchange(other.statement_, nullptr);
  }
  return *this;
}

void Statement::ThrowLastError(int code) const {
  // A moved-from statement has no connection to ask, so the error is then built from the result
  // code alone.
  sqlite3* db = sqlite3_db_handle(statement_);
  const int extended = db ? sqlite3_extended_errcode(db) : code;
  throw SqliteError(extended, db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
}

Statement& Statement::BindInt(int index, std::int64_t value) {
  const int rc = sqlite3_bind_int64(statement_, index, value);
  if (rc != SQLITE_OK) ThrowLastError(rc);
  return *this;
}

Statement& Statement::BindDouble(int index, double value) {
  const int rc = sqlite3_bind_double(statement_, index, value);
  if (rc != SQLITE_OK) ThrowLastError(rc);
  return *this;
}

Statement& Statement::BindText(int index, std::string_view value) {
  // SQLITE_TRANSIENT makes SQLite copy the text at once, so the view may end before Step. The
  // length is passed, so no terminator is needed.
  const int rc = sqlite3_bind_text64(statement_, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  if (rc != SQLITE_OK) ThrowLastError(rc);
  return *this;
}

Statement& Statement::BindNull(int index) {
  const int rc = sqlite3_bind_null(statement_, index);
  if (rc != SQLITE_OK) ThrowLastError(rc);
  return *this;
}

bool Statement::Step() {
  const int rc = sqlite3_step(statement_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  // Read the message before the reset; reset leaves it in place but keeps the statement reusable.
  sqlite3* db = sqlite3_db_handle(statement_);
  SqliteError error(sqlite3_extended_errcode(db), sqlite3_errmsg(db));
  sqlite3_reset(statement_);
  throw error;
}

void Statement::Run() {
  while (Step()) {
  }
  // Bindings survive this reset, so another Run would use the same values.
  sqlite3_reset(statement_);
}

void Statement::Reset() {
  // The result can be ignored: sqlite3_reset only repeats the last step's error, which Step has
  // already thrown.
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

int Statement::ColumnCount() const { return sqlite3_column_count(statement_); }

SqliteType Statement::ColumnType(int column) const {
  switch (sqlite3_column_type(statement_, column)) {
    case SQLITE_INTEGER: return SqliteType::Integer;
    case SQLITE_FLOAT: return SqliteType::Float;
    case SQLITE_TEXT: return SqliteType::Text;
    case SQLITE_BLOB: return SqliteType::Blob;
    default: return SqliteType::Null;
  }
}

std::int64_t Statement::ColumnInt(int column) const { return sqlite3_column_int64(statement_, column); }

double Statement::ColumnDouble(int column) const { return sqlite3_column_double(statement_, column); }

std::string Statement::ColumnText(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  if (!text) return {};
  // The size is asked for after the text, because fetching the text may convert the value and
  // change its length. Using it also keeps embedded zero bytes.
  return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
}

}  // namespace engine
