#pragma once
// Groups several writes into one commit: everything lands, or (if Commit is never reached,
// e.g. an exception unwinds) nothing does.
#include "engine/store/sqlite_database.h"

namespace engine {

class Transaction {
 public:
  // Takes the write lock at once (BEGIN IMMEDIATE), so a busy database fails here and not
  // halfway through the writes.
  explicit Transaction(SqliteDatabase& db);
  // Rolls back unless committed. Never throws.
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  void Commit();

 private:
  SqliteDatabase& db_;
  bool open_ = true;
};

}  // namespace engine
