#include "engine/store/store_json.h"

#include <fmt/format.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

// A float widened to double prints as 0.10000000149011612; going through the shortest decimal
// text gives the double the player would expect to read.
double ShortestDouble(float value) { return std::strtod(fmt::format("{}", value).c_str(), nullptr); }

nlohmann::ordered_json ToJson(const StoreValue& value) {
  if (const int* i = std::get_if<int>(&value)) return *i;
  if (const float* f = std::get_if<float>(&value)) return ShortestDouble(*f);
  return std::get<std::string>(value);
}

}  // namespace

std::string EntriesToJson(const std::vector<StoreEntry>& entries) {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const StoreEntry& entry : entries) object[entry.key] = ToJson(entry.value);
  return object.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace engine
