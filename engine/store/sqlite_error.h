#pragma once
// What every failing SQLite call throws: SQLite's own message plus its extended result code,
// so callers can tell "disk full" from "file is not a database" without parsing text.
#include <stdexcept>
#include <string>

namespace engine {

class SqliteError : public std::runtime_error {
 public:
  SqliteError(int extendedCode, const std::string& message)
      : std::runtime_error(message), extendedCode_(extendedCode) {}

  // SQLITE_IOERR_WRITE, SQLITE_READONLY_DBMOVED, ... (see sqlite3.h).
  int ExtendedCode() const { return extendedCode_; }
  // The broad class: SQLITE_IOERR, SQLITE_READONLY, SQLITE_CORRUPT, ...
  int PrimaryCode() const { return extendedCode_ & 0xff; }

 private:
  int extendedCode_;
};

}  // namespace engine
