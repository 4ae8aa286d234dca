/*
 * Frees a store file's path by renaming the file to an unused timestamped name. AsidePath only
 * picks the name; MoveAside renames the main file first and touches the companions only once that
 * has worked, so a failed rename leaves the whole set in place.
 */
#include "engine/store/store_aside.h"

#include <fmt/format.h>

#include <ctime>

namespace engine::store_aside {
namespace {

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
  std::filesystem::path result = file;
  result += suffix;
  return result;
}

std::string Timestamp(std::chrono::system_clock::time_point when) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  localtime_r(&seconds, &local);
  return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                     local.tm_hour, local.tm_min, local.tm_sec);
}

// Looks at a link itself, not its target, so a dangling symlink counts as taken too.
bool Taken(const std::filesystem::path& path) {
  std::error_code ignored;
  return std::filesystem::symlink_status(path, ignored).type() != std::filesystem::file_type::not_found;
}

}  // namespace

std::filesystem::path AsidePath(const std::filesystem::path& file, std::chrono::system_clock::time_point when) {
  const std::filesystem::path base = WithSuffix(file, ".corrupt-" + Timestamp(when));
  std::filesystem::path candidate = base;
  // The counter goes on base, not on the last candidate: with base and base-1 taken, the result is
  // base-2.
  for (int counter = 1; Taken(candidate); ++counter) candidate = WithSuffix(base, fmt::format("-{}", counter));
  return candidate;
}

std::filesystem::path MoveAside(const std::filesystem::path& file, std::error_code& error) {
  const std::filesystem::path aside = AsidePath(file, std::chrono::system_clock::now());
  std::filesystem::rename(file, aside, error);
  if (error) return {};
  for (const char* companion : {"-wal", "-journal"}) {
    const std::filesystem::path from = WithSuffix(file, companion);
    std::error_code ignored;
    // For a missing file, file_size returns the largest value, which is above zero, so the error
    // must be checked too.
    if (std::filesystem::file_size(from, ignored) > 0 && !ignored)
      std::filesystem::rename(from, WithSuffix(aside, companion), ignored);
    else
      std::filesystem::remove(from, ignored);
  }
  std::error_code ignored;
  std::filesystem::remove(WithSuffix(file, "-shm"), ignored);
  return aside;
}

}  // namespace engine::store_aside
