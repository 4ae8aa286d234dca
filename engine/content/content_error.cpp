#include "engine/content/content_error.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace engine {
namespace {
std::string Path(std::string_view where, std::string_view key) {
  return where.empty() ? std::string(key) : fmt::format("{}.{}", where, key);
}
}  // namespace

ContentError::ContentError(const std::filesystem::path& file, std::string_view field, std::string_view problem)
    : std::runtime_error(fmt::format("{}: {}: {}", file.string(), field.empty() ? "(file)" : field, problem)),
      file_(file.string()),
      field_(field) {}

nlohmann::json LoadJsonFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw ContentError(file, "", "cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  try {
    return nlohmann::json::parse(text.str());
  } catch (const nlohmann::json::parse_error& e) {
    throw ContentError(file, "", fmt::format("not valid JSON (byte {})", e.byte));
  }
}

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
  if (!v.is_number_integer()) throw ContentError(file, Path(where, key), "must be a whole number");
  return v.get<int>();
}

float RequireFloat(const nlohmann::json& object, std::string_view key, const std::filesystem::path& file,
                   std::string_view where) {
  const auto& v = RequireField(object, key, file, where);
  if (!v.is_number()) throw ContentError(file, Path(where, key), "must be a number");
  return v.get<float>();
}

std::string RequireString(const nlohmann::json& object, std::string_view key, const std::filesystem::path& file,
                          std::string_view where) {
  const auto& v = RequireField(object, key, file, where);
  if (!v.is_string()) throw ContentError(file, Path(where, key), "must be text");
  return v.get<std::string>();
}

}  // namespace engine
