/*
 * Reads the three reaction records into plain structs, checking each field as it goes. The helpers
 * fetch a value, test it and throw a ContentError that names the record and the field, so a reader
 * returns only when its whole record has passed. The first bad field ends the reading.
 */
#include "minigames/reaction/reaction_records.h"

#include <fmt/format.h>

#include <string>

#include "engine/content/content_error.h"
#include "faces/model/enum_names.h"

namespace minigames {
namespace {

const std::filesystem::path kTapWhere = "tap level record";
const std::filesystem::path kSwipeWhere = "swipe level record";
const std::filesystem::path kStopWhere = "stop level record";

// Both ends are allowed. For "Rounds" with limits 1 and 99, a value of 99 passes and 100 throws
// "must be 1 to 99".
int IntIn(const nlohmann::json& record, const char* key, int low, int high, const std::filesystem::path& where) {
  const int value = engine::RequireInt(record, key, where);
  if (value < low || value > high) throw engine::ContentError(where, key, fmt::format("must be {} to {}", low, high));
  return value;
}

float FloatIn(const nlohmann::json& record, const char* key, float low, float high,
              const std::filesystem::path& where) {
  const float value = engine::RequireFloat(record, key, where);
  if (value < low || value > high) throw engine::ContentError(where, key, fmt::format("must be {} to {}", low, high));
  return value;
}

// Only swipe records hold genders, so the record's name is fixed here. The entry's place goes
// before the key, as in levels[2].left.
faces::Person::Gender GenderOf(const nlohmann::json& level, const char* key, const std::string& where) {
  const std::string name = engine::RequireString(level, key, kSwipeWhere, where);
  const auto gender = faces::ParseEnum<faces::Person::Gender>(name);
  if (!gender) throw engine::ContentError(kSwipeWhere, where + "." + key, "must be \"Male\" or \"Female\"");
  return *gender;
}

}  // namespace

TapTapData ReadTapTapData(const nlohmann::json& record) {
  TapTapData data;
  data.Rounds = IntIn(record, "Rounds", 1, 99, kTapWhere);
  // Zero is allowed because it has a meaning of its own: the face stays until it is tapped.
  data.Stay = FloatIn(record, "Stay", 0, 60, kTapWhere);
  data.pictures = IntIn(record, "pictures", 1, kMostPictures, kTapWhere);
  return data;
}

SwiperData ReadSwiperData(const nlohmann::json& record) {
  SwiperData data;
  data.rounds = IntIn(record, "rounds", 1, kMostSwipeRounds, kSwipeWhere);
  // Below a quarter of a unit a shaky tap would count as a swipe.
  data.SwipeThreshold = FloatIn(record, "SwipeThreshold", 0.25f, 4, kSwipeWhere);
  const nlohmann::json& levels = engine::RequireField(record, "levels", kSwipeWhere);
  // An object or a plain value is refused along with an empty list, so the loop below runs at
  // least once.
  if (!levels.is_array() || levels.empty())
    throw engine::ContentError(kSwipeWhere, "levels", "must be a non-empty list");
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const std::string where = fmt::format("levels[{}]", i);
    // Values in braces are read in order, so when both sides are bad the error names the left one.
    data.levels.push_back({GenderOf(levels[i], "left", where), GenderOf(levels[i], "right", where)});
  }
  return data;
}

StopPlayData ReadStopPlayData(const nlohmann::json& record) {
  StopPlayData data;
  // Two pictures at least, or every stop would be a match.
  data.pictures = IntIn(record, "pictures", 2, kMostPictures, kStopWhere);
  // Unlike the number of pictures, this may be 0.
  data.repetitions = IntIn(record, "repetitions", 0, 20, kStopWhere);
  // Faster than a tenth of a second no finger can stop on a picture.
  data.Speed = FloatIn(record, "Speed", 0.1f, 5, kStopWhere);
  return data;
}

}  // namespace minigames
