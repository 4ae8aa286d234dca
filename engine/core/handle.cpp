#include "engine/core/handle.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string>

namespace engine {
namespace {

std::string ReadableTypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);  // NOLINT(cppcoreguidelines-no-malloc): the demangler allocates with malloc
  return name;
}

}  // namespace

DeadHandleError::DeadHandleError(const std::type_info& target)
    : std::logic_error("followed a handle to a dead " + ReadableTypeName(target) + " (destroyed or never set)") {}

}  // namespace engine
