#pragma once
// The level-type registry. A level type registers a builder under its name;
// a template record in content/levels/templates/ names the builder that makes
// it ({"builder": "family", ...}). Structure lives in the builder, authored
// values live in the record.
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/transform.h"

namespace engine {
class GameObject;
}

// The authored template records by id, and the file each was read from.
using TemplateRecords = std::map<std::string, nlohmann::json, std::less<>>;
using TemplateFiles = std::map<std::string, std::filesystem::path, std::less<>>;

using LevelBuilder = std::function<engine::GameObject*(const nlohmann::json& record, engine::Transform* parent)>;

class LevelBuilders {
 public:
  static void Register(const std::string& name, LevelBuilder builder);
  static bool Has(const std::string& name);
  static const LevelBuilder& Get(const std::string& name);  // throws std::out_of_range
  static void Clear();
};
