#pragma once
// The backend's rules for design event identifiers: one to five parts separated by ':', each 1 to
// 64 characters of ASCII letters, digits, space and -_.()!?. Anything else is refused server
// side, so the client refuses it first and says why.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

inline constexpr int kMaxEventIdParts = 5;
inline constexpr std::size_t kMaxEventIdPartLength = 64;

// Why id breaks the rules, or nothing when it is fine.
std::optional<std::string> FindEventIdProblem(std::string_view id);

}  // namespace platform
