#pragma once
// One failing hook, routine step or callback must never take the frame down:
// the error is logged with the object's name and only that operation stops.
#include <exception>
#include <string_view>

#include "engine/core/log.h"

namespace engine {

void LogOperationFailure(std::string_view objectName, std::string_view operation, std::string_view what);

template <typename F>
bool Guarded(std::string_view objectName, std::string_view operation, F&& f) noexcept {
  try {
    f();
    return true;
  } catch (const std::exception& e) {
    LogOperationFailure(objectName, operation, e.what());
  } catch (...) {
    LogOperationFailure(objectName, operation, "unknown exception");
  }
  return false;
}

}  // namespace engine
