#pragma once
// Authored data that can't be used: the message names the file and the field
// ("content/levels/control.json: MultiLevels[3][0]: unknown template 'x'").
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class ContentError : public std::runtime_error {
 public:
  ContentError(const std::filesystem::path& file, std::string_view field, std::string_view problem);
  const std::string& file() const { return file_; }
  const std::string& field() const { return field_; }

 private:
  std::string file_;
  std::string field_;
};

// Reads and parses a JSON file; a missing file or bad JSON is a ContentError.
nlohmann::json LoadJsonFile(const std::filesystem::path& file);

// Whether a JSON number converts without loss of range (a whole number to
// int; any number to a finite float).
bool FitsInt(const nlohmann::json& value);
bool FitsFloat(const nlohmann::json& value);

// Checked access that names what is missing or of the wrong kind.
const nlohmann::json& RequireField(const nlohmann::json& object, std::string_view key,
                                   const std::filesystem::path& file, std::string_view where = "");
int RequireInt(const nlohmann::json& object, std::string_view key, const std::filesystem::path& file,
               std::string_view where = "");
float RequireFloat(const nlohmann::json& object, std::string_view key, const std::filesystem::path& file,
                   std::string_view where = "");
std::string RequireString(const nlohmann::json& object, std::string_view key, const std::filesystem::path& file,
                          std::string_view where = "");

}  // namespace engine
