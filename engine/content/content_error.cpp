/*
 * Reads JSON files and checks their fields, turning failures into a ContentError that names the
 * file and the field path. The typed Require functions go through RequireField first, then check
 * the kind, then for numbers the range, so the final conversion cannot overflow. Callers pass the
 * path of the enclosing object as where, and Path joins the key to it.
 */
#include "engine/content/content_error.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/content/json_parse.h"

namespace engine {
namespace {
std::string Path(std::string_view where, std::string_view key) {
  return where.empty() ? std::string(key) : fmt::format("{}.{}", where, key);
}
}  // namespace

// An empty field reads as (file) in the message, while field() still returns it empty.
ContentError::ContentError(const std::filesystem::path& file, std::string_view field, std::string_view problem)
    : std::runtime_error(fmt::format("{}: {}: {}", file.string(), field.empty() ? "(file)" : field, problem)),
      file_(file.string()),
      field_(field) {}

nlohmann::json LoadJsonFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw ContentError(file, "", "cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  return ParseJsonText(text.str(), file);
}

bool FitsInt(const nlohmann::json& value) {
  // Unsigned values come first because is_number_integer accepts them too, and reading
  // 18446744073709551615 as int64 would give -1, which passes.
  if (value.is_number_unsigned())
    return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
  if (!value.is_number_integer()) return false;
  const auto i = value.get<std::int64_t>();
  return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max();
}

bool FitsFloat(const nlohmann::json& value) {
  if (!value.is_number()) return false;
  const double d = value.get<double>();
  // 1e39 is finite as a double but above the float limit near 3.4e38, so it is refused.
  return std::isfinite(d) && std::abs(d) <= static_cast<double>(std::numeric_limits<float>::max());
}

// The reference points into object, so object must outlive it. A key holding null counts as
// present here and fails the kind check in the typed versions.
const nlohmann::json& RequireField(const nlohmann::json& object, std::string_view key,
                                   const std::filesystem::path& file, std::string_view where) {
  if (!object.is_object()) throw ContentError(file, where, "must be an object");
  auto it = object.find(key);
  if (it == object.end()) throw ContentError(file, Path(where, key), "is missing");
  return *it;
}

int RequireInt(const nlohmann::json& object, std::string_view key, const std::filesystem::path& file,
               std::string_view where) {
  const auto& v = RequireField(object, key, file, where);
  // 3.0 is stored as a float and stops here; 3000000000 passes and stops at the range check.
  if (!v.is_number_integer()) throw ContentError(file, Path(where, key), "must be a whole number");
  if (!FitsInt(v)) throw ContentError(file, Path(where, key), fmt::format("{} is out of range", v.dump()));
  return v.get<int>();
}

float RequireFloat(const nlohmann::json& object, std::string_view key, const std::filesystem::path& file,
                   std::string_view where) {
  const auto& v = RequireField(object, key, file, where);
  if (!v.is_number()) throw ContentError(file, Path(where, key), "must be a number");
  if (!FitsFloat(v)) throw ContentError(file, Path(where, key), fmt::format("{} is out of range", v.dump()));
  return v.get<float>();
}

std::string RequireString(const nlohmann::json& object, std::string_view key, const std::filesystem::path& file,
                          std::string_view where) {
  const auto& v = RequireField(object, key, file, where);
  if (!v.is_string()) throw ContentError(file, Path(where, key), "must be text");
  return v.get<std::string>();
}

}  // namespace engine
