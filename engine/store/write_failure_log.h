#pragma once
// Reports failed store writes without flooding the log: a game may set a key every frame while
// the disk is full, so each kind of failure is logged once, and once more only after writing
// has worked again in between.
#include <set>
#include <string>

#include "engine/store/sqlite_error.h"

namespace engine {

class WriteFailureLog {
 public:
  explicit WriteFailureLog(std::string storeName) : storeName_(std::move(storeName)) {}

  void Failed(const SqliteError& error);
  void Succeeded();

 private:
  std::string storeName_;
  std::set<int> reportedCodes_;
};

}  // namespace engine
