/*
 * Builds the dead-handle message from the readable name of the target's type.
 */
#include "engine/core/handle.h"

#include "engine/core/type_name.h"

namespace engine {

DeadHandleError::DeadHandleError(const std::type_info& target)
    : std::logic_error("followed a handle to a dead " + ReadableTypeName(target) + " (destroyed or never set)") {}

}  // namespace engine
