#pragma once
// The level lists of the three A/B variants, read from content/levels/.
//
//   content/levels/control.json        {"MultiLevels": [["family_001"], ["family_002", "memory_01"], ...]}
//   content/levels/templates/<id>.json {"builder": "family", ...the level's authored record...}
//
// A template id names a C++ builder (registered by the level type) and the
// record it builds from. Everything is checked when the game loads, so a bad
// file is reported with its name and field before any level is played.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/flow/multi_level.h"

using LevelBuilder = std::function<engine::GameObject*(const nlohmann::json& record, engine::Transform* parent)>;

class LevelBuilders {
 public:
  static void Register(const std::string& name, LevelBuilder builder);
  static bool Has(const std::string& name);
  static const LevelBuilder& Get(const std::string& name);  // throws std::out_of_range
};

struct LevelCatalogue {
  static constexpr const char* kVariantFiles[] = {"control.json", "half_breeds_1.json", "half_breeds_2.json"};

  std::vector<MultiLevelsData> variants;  // indexed by the A/B variant
  std::map<std::string, nlohmann::json, std::less<>> templates;
  std::map<std::string, std::filesystem::path, std::less<>> templateFiles;  // where each record was read

  // Throws engine::ContentError naming the file and field of the first problem.
  static LevelCatalogue Load(const std::filesystem::path& contentDir);
  engine::Template TemplateFor(const std::string& id) const;

  // The catalogue the game plays (loaded at start-up).
  static void Install(LevelCatalogue catalogue);
  static const LevelCatalogue* Installed();
};
