/*
 * Walks an identifier from left to right, part by part, and words the first broken rule it meets,
 * so one message comes back even when several parts are wrong.
 */
#include "platform/analytics_event_id.h"

#include <fmt/format.h>

namespace platform {
namespace {

bool IsAllowedChar(char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  return std::string_view(" -_.()!?").find(c) != std::string_view::npos;
}

std::string Printable(char c) {
  const auto byte = static_cast<unsigned char>(c);
  // A non-ASCII letter arrives as several bytes and is refused at the first, so that byte goes out
  // in hex rather than as a broken character.
  if (byte < 0x20 || byte >= 0x7f) return fmt::format("byte 0x{:02x}", byte);
  return fmt::format("'{}'", c);
}

std::optional<std::string> FindPartProblem(std::string_view part, int number) {
  if (part.empty()) return fmt::format("part {} is empty", number);
  if (part.size() > kMaxEventIdPartLength)
    return fmt::format("part {} is {} characters long, more than {}", number, part.size(), kMaxEventIdPartLength);
  for (char c : part)
    if (!IsAllowedChar(c)) return fmt::format("part {} has {}, which is not allowed", number, Printable(c));
  return std::nullopt;
}

}  // namespace

std::optional<std::string> FindEventIdProblem(std::string_view id) {
  int number = 0;
  std::size_t start = 0;
  while (true) {
    ++number;
    // Tested before the part is looked at, so "a:b:c:d:e:" is reported as too many parts, not as
    // an empty sixth one.
    if (number > kMaxEventIdParts) return fmt::format("it has more than {} parts", kMaxEventIdParts);
    const std::size_t colon = id.find(':', start);
    const std::size_t length = colon == std::string_view::npos ? std::string_view::npos : colon - start;
    const std::string_view part = id.substr(start, length);
    if (auto problem = FindPartProblem(part, number)) return problem;
    if (colon == std::string_view::npos) return std::nullopt;
    // After a trailing colon start equals id.size(), which substr accepts: "a:" ends with "part 2
    // is empty".
    start = colon + 1;
  }
}

}  // namespace platform
