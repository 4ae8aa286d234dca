#include "engine/store/data_directory.h"

#include <cstdlib>

namespace engine {
namespace {

// An unset or empty variable counts as missing; so does a relative XDG path, which the XDG
// rules say to ignore.
std::filesystem::path AbsoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return {};
  std::filesystem::path path(value);
  return path.is_absolute() ? path : std::filesystem::path();
}

}  // namespace

std::filesystem::path DefaultDataDirectory(std::string_view appName) {
  if (auto xdg = AbsoluteFromEnvironment("XDG_DATA_HOME"); !xdg.empty()) return xdg / appName;
  if (auto home = AbsoluteFromEnvironment("HOME"); !home.empty()) return home / ".local" / "share" / appName;
  return std::filesystem::path(appName);
}

std::filesystem::path DefaultCacheDirectory(std::string_view appName) {
  if (auto xdg = AbsoluteFromEnvironment("XDG_CACHE_HOME"); !xdg.empty()) return xdg / appName;
  if (auto home = AbsoluteFromEnvironment("HOME"); !home.empty()) return home / ".cache" / appName;
  return std::filesystem::path(std::string(appName) + "-cache");
}

}  // namespace engine
