/*
 * Turns a failure caught by Guarded into one line of the error log.
 */
#include "engine/core/guard.h"

namespace engine {

void LogOperationFailure(std::string_view objectName, std::string_view operation, std::string_view what) {
  Log::Errorf("Exception in {} ({}): {}", objectName, operation, what);
}

}  // namespace engine
