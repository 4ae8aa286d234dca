#include "engine/store/sqlite_transaction.h"

#include <sqlite3.h>

namespace engine {

Transaction::Transaction(SqliteDatabase& db) : db_(db) { db_.Exec("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
  // SQLite may already have rolled back on its own after some errors (disk full, ...);
  // only ask when a transaction is still open.
  if (open_ && !sqlite3_get_autocommit(db_.Handle())) sqlite3_exec(db_.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit() {
  db_.Exec("COMMIT");
  open_ = false;
}

}  // namespace engine
