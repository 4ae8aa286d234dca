/*
 * Turns JSON text or a JSON file into the meter's tiers, or into one error message. ParseTiers and
 * LoadTiersFile differ only in their source: each hands Guarded a callable that yields the root
 * value. Guarded gives that root to a TierReader, which checks and copies tier by tier, and
 * catches the ContentError that ends the reading at the first broken rule. FallbackTiers is not
 * swapped in on failure; that choice is the caller's.
 */
#include "ui/emoji/tiers_file.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/content/content_error.h"
#include "engine/content/json_parse.h"

namespace emoji {

namespace {

using engine::ContentError;
using nlohmann::json;

// Reads one file; every broken rule throws a ContentError naming its field ("tiers[2].title").
class TierReader {
 public:
  explicit TierReader(std::filesystem::path file) : file_(std::move(file)) {}

  GifProgressionDatas Read(const json& root) const {
    if (!root.is_object()) Fail("", "must be an object with a \"tiers\" list");
    const json& list = engine::RequireField(root, "tiers", file_);
    if (!list.is_array() || list.empty()) Fail("tiers", "must be a non-empty list");
    GifProgressionDatas tiers;
    for (std::size_t i = 0; i < list.size(); ++i)
      tiers.GifsProgressionData.push_back(Tier(list[i], fmt::format("tiers[{}]", i)));
    return tiers;
  }

 private:
  [[noreturn]] void Fail(const std::string& field, std::string_view problem) const {
    throw ContentError(file_, field, problem);
  }

  GifProgressionData Tier(const json& tier, const std::string& at) const {
    if (!tier.is_object()) Fail(at, "must be an object");
    GifProgressionData data;
    // Fields are checked in this order and the first failure throws, so a tier with a bad title
    // and a bad emoji reports only the title.
    data.Title = Title(tier, at);
    data.GifSprite.frames = Frames(tier, at);
    data.GifSprite.frameSeconds = FrameSeconds(tier, at);
    data.LevelsNeededToComplete = Levels(tier, at);
    return data;
  }

  std::string Title(const json& tier, const std::string& at) const {
    std::string title = engine::RequireString(tier, "title", file_, at);
    if (title.empty()) Fail(at + ".title", "must not be empty");
    return title;
  }

  std::vector<std::string> Frames(const json& tier, const std::string& at) const {
    const std::string field = at + ".emoji";
    const json& emoji = engine::RequireField(tier, "emoji", file_, at);
    std::vector<std::string> frames;
    if (emoji.is_string()) {
      // A lone string becomes a one-frame list, so the checks below serve both forms.
      frames.push_back(emoji.get<std::string>());
    } else if (emoji.is_array()) {
      for (const json& frame : emoji) {
        if (!frame.is_string()) Fail(field, "every frame must be text");
        frames.push_back(frame.get<std::string>());
      }
    } else {
      Fail(field, "must be an emoji or a list of them");
    }
    if (frames.empty()) Fail(field, "needs at least one frame");
    if (static_cast<int>(frames.size()) > kMaxFrames) Fail(field, fmt::format("has more than {} frames", kMaxFrames));
    for (const std::string& frame : frames)
      if (frame.empty()) Fail(field, "has an empty frame");
    return frames;
  }

  int Levels(const json& tier, const std::string& at) const {
    const json& levels = engine::RequireField(tier, "levelsNeededToComplete", file_, at);
    // The range is tested as long long before narrowing to int, so 5000000000 is refused instead
    // of wrapping. 10.0 is refused too, because the parser stores it as a float.
    if (!levels.is_number_integer() || levels.get<long long>() < 0 || levels.get<long long>() > 10000)
      Fail(at + ".levelsNeededToComplete",
           fmt::format("must be a whole number from 0 to 10000 (got {})", levels.dump()));
    return levels.get<int>();
  }

  float FrameSeconds(const json& tier, const std::string& at) const {
    // Only an absent key gets the default, which is taken from EmojiPicture so that it is kept in
    // one place.
    if (!tier.contains("frameSeconds")) return EmojiPicture{}.frameSeconds;
    const json& seconds = tier["frameSeconds"];
    if (!engine::FitsFloat(seconds) || seconds.get<double>() <= 0)
      Fail(at + ".frameSeconds", fmt::format("must be a number of seconds above 0 (got {})", seconds.dump()));
    return seconds.get<float>();
  }

  std::filesystem::path file_;
};

// The source runs inside the try, so a ContentError from loading ends up in the result like one
// from a tier. Other exceptions pass through. After an error the tiers stay empty, since the
// assignment is never reached.
TiersLoad Guarded(const std::filesystem::path& file, const std::function<json()>& source) {
  TiersLoad load;
  try {
    load.tiers = TierReader(file).Read(source());
  } catch (const ContentError& e) {
    load.error = e.what();
  }
  return load;
}

}  // namespace

TiersLoad ParseTiers(std::string_view text, const std::string& fileName) {
  return Guarded(fileName, [&] { return engine::ParseJsonText(text, fileName); });
}

TiersLoad LoadTiersFile(const std::filesystem::path& file) {
  return Guarded(file, [&] { return engine::LoadJsonFile(file); });
}

GifProgressionDatas FallbackTiers() {
  GifProgressionDatas tiers;
  tiers.GifsProgressionData.push_back(
      {3, {{"\xF0\x9F\xA5\xB0"}, 0.5f}, "Family Fan \xF0\x9F\xA5\xB0"});  // smiling face with hearts
  return tiers;
}

}  // namespace emoji
