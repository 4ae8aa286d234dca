#pragma once
// One prepared SQL statement. Bind parameters (1-based, as in SQLite), Step through rows,
// read columns (0-based), Reset to run it again. Errors throw SqliteError.
// A Statement must not outlive the SqliteDatabase that prepared it.
#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3_stmt;

namespace engine {

enum class SqliteType { Integer, Float, Text, Blob, Null };

class Statement {
 public:
  explicit Statement(sqlite3_stmt* statement) : statement_(statement) {}
  ~Statement();
  Statement(Statement&& other) noexcept;
  Statement& operator=(Statement&& other) noexcept;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& BindInt(int index, std::int64_t value);
  Statement& BindDouble(int index, double value);
  // The text is copied, so a temporary string is fine.
  Statement& BindText(int index, std::string_view value);
  Statement& BindNull(int index);

  // True when a row is ready to read, false once the statement is done.
  // On failure the statement is reset (so it can run again) and SqliteError is thrown.
  bool Step();
  // Steps to the end and rewinds (bindings kept), for statements that return no rows.
  void Run();
  // Rewinds and clears the bindings.
  void Reset();

  int ColumnCount() const;
  SqliteType ColumnType(int column) const;
  std::int64_t ColumnInt(int column) const;
  double ColumnDouble(int column) const;
  // Keeps embedded zero bytes; NULL reads as "".
  std::string ColumnText(int column) const;

  sqlite3_stmt* Handle() const { return statement_; }

 private:
  [[noreturn]] void ThrowLastError(int code) const;

  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace engine
