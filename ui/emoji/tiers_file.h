#pragma once
// Reads the meter's tiers from content/emoji/tiers.json:
//
//   { "tiers": [
//       { "title": "Baby Steps 👶", "emoji": ["👶", "🍼"], "frameSeconds": 0.5,
//         "levelsNeededToComplete": 2 },
//       ... ] }
//
// "emoji" is one string or a list of frames; "frameSeconds" is optional. A
// file that breaks a rule is refused as a whole, with a message naming the
// file and the field, so a bad edit is caught the first time the game starts.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "ui/emoji/gif_progression_data.h"

namespace emoji {

inline constexpr const char* kTiersFile = "emoji/tiers.json";  // under the content folder
inline constexpr int kMaxFrames = 8;

struct TiersLoad {
  GifProgressionDatas tiers;
  std::string error;  // empty when the file was good
  bool ok() const { return error.empty(); }
};

// fileName names the source in messages.
TiersLoad ParseTiers(std::string_view json, const std::string& fileName);
TiersLoad LoadTiersFile(const std::filesystem::path& file);

// One plain tier, so the meter still works when the file cannot be used.
GifProgressionDatas FallbackTiers();

}  // namespace emoji
