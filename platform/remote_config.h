#pragma once
// The publisher's remote numbers as the desktop sees them: a JSON file standing in for the
// publisher's dashboard, e.g.
//   { "level_cap": 40, "interstitial_every": 3 }
// with command-line overrides on top.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform_options.h"

namespace platform {

class RemoteConfig {
 public:
  // A missing or malformed file is reported in one log line naming it, and gives an empty config
  // so every read falls back to the game's default. A key whose value is not a whole number that
  // fits an int is reported and skipped; the other keys still count.
  static RemoteConfig LoadFile(const std::filesystem::path& file);
  // The same without logging: the content check reports problems() itself.
  static RemoteConfig ReadFile(const std::filesystem::path& file);

  void Apply(const std::vector<RemoteOverride>& overrides);
  std::optional<int> Find(std::string_view key) const;
  std::size_t Size() const { return values_.size(); }
  // What was wrong with the file, one line each.
  const std::vector<std::string>& problems() const { return problems_; }

 private:
  std::map<std::string, int, std::less<>> values_;
  std::vector<std::string> problems_;
};

}  // namespace platform
