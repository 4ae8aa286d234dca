/*
 * Both methods share one set of error codes: a failure is logged only when its code is newly
 * inserted, and a success empties the set, staying silent if it was empty already.
 */
#include "engine/store/write_failure_log.h"

#include "engine/core/log.h"

namespace engine {

void WriteFailureLog::Failed(const SqliteError& error) {
  if (!reportedCodes_.insert(error.ExtendedCode()).second) return;
  Log::Warningf(
      "store: couldn't save to {} ({}); values are kept for this session and saved by the next write that succeeds",
      storeName_, error.what());
}

void WriteFailureLog::Succeeded() {
  if (reportedCodes_.empty()) return;
  reportedCodes_.clear();
  Log::Infof("store: writing to {} works again; the changes kept meanwhile are saved", storeName_);
}

}  // namespace engine
