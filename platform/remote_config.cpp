/*
 * Reads a JSON object of whole numbers into a map and answers lookups from it. ReadFile does the
 * work and gathers problems as lines of text; LoadFile calls it and logs them. A file that can't
 * be opened, parsed or used as an object leaves the map empty, while a bad value loses only its
 * own key. Apply then writes overrides into the same map, so it has to follow the load.
 */
#include "platform/remote_config.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <limits>
#include <sstream>

#include "engine/content/content_error.h"
#include "engine/content/json_parse.h"
#include "engine/core/log.h"

namespace platform {
namespace {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::optional<int> AsInt(const nlohmann::json& value) {
  // The test is on the JSON type, so 3.0 is refused although its value is whole.
  if (!value.is_number_integer()) return std::nullopt;
  // Large unsigned values need their own check: 18446744073709551615 read as a signed 64-bit
  // number would turn into -1 and pass the range test below.
  if (value.is_number_unsigned()) {
    const auto u = value.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(u);
  }
  const auto i = value.get<std::int64_t>();
  if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(i);
}

}  // namespace

RemoteConfig RemoteConfig::LoadFile(const std::filesystem::path& file) {
  RemoteConfig config = ReadFile(file);
  for (const std::string& line : config.problems_) engine::Log::Warning(line);
  return config;
}

RemoteConfig RemoteConfig::ReadFile(const std::filesystem::path& file) {
  RemoteConfig config;
  const auto report = [&config](std::string line) { config.problems_.push_back(std::move(line)); };
  const std::optional<std::string> text = ReadWholeFile(file);
  if (!text) {
    report(fmt::format("publisher: remote config {} couldn't be read; every remote value uses its default",
                       file.string()));
    return config;
  }
  nlohmann::json root;
  try {
    root = engine::ParseJsonText(*text, file);
  } catch (const engine::ContentError& e) {
    report(fmt::format("publisher: remote config {}; every remote value uses its default", e.what()));
    return config;
  }
  if (!root.is_object()) {
    report(fmt::format(
        "publisher: remote config {} must hold one JSON object of whole numbers; every remote value uses its default",
        file.string()));
    return config;
  }
  for (const auto& [key, value] : root.items()) {
    if (const std::optional<int> number = AsInt(value)) {
      config.values_[key] = *number;
    } else {
      report(fmt::format("publisher: remote config {}: \"{}\" is {}, not a whole number that fits an int; skipped",
                         file.string(), key, value.dump()));
    }
  }
  return config;
}

void RemoteConfig::Apply(const std::vector<RemoteOverride>& overrides) {
  // Assignment replaces a value from the file and also adds a key the file lacks.
  for (const RemoteOverride& o : overrides) values_[o.key] = o.value;
}

std::optional<int> RemoteConfig::Find(std::string_view key) const {
  // The map's std::less<> comparator lets find take the string_view without building a
  // std::string.
  const auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

}  // namespace platform
