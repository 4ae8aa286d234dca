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
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/flow/multi_level.h"
#include "game/seam/level_types.h"

struct LevelCatalogue {
  static constexpr const char* kVariantFiles[] = {"control.json", "half_breeds_1.json", "half_breeds_2.json"};

  std::vector<MultiLevelsData> variants;  // indexed by the A/B variant
  TemplateRecords templates;
  TemplateFiles templateFiles;  // where each record was read

  // Throws engine::ContentError naming the file and field of the first problem.
  static LevelCatalogue Load(const std::filesystem::path& contentDir);
  engine::Template TemplateFor(const std::string& id) const;

  // The catalogue the game plays (loaded at start-up).
  static void Install(LevelCatalogue catalogue);
  static const LevelCatalogue* Installed();
};
