#pragma once
// Every data file the game loads, read the way the game reads it, before
// play: the level lists and templates, the face catalogue with its genes and
// palettes, every family level file, the islands, the emoji tiers and the
// remote config. Start-up refuses the first required problem; the content
// check lists them all.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/flow/level_catalogue.h"

namespace parents {

struct ContentProblem {
  std::string line;       // "<file>: <field>: <problem>"
  bool optional = false;  // the game plays on with its defaults (tiers, remote config)
};

struct GameDataCheck {
  std::vector<ContentProblem> problems;
  std::optional<LevelCatalogue> levels;  // when the level lists loaded
  bool ok(bool countOptional) const;
};

enum class CheckScope {
  // What play needs, and every drawing's declared size (drawing them waits for their scene).
  StartUp,
  // Every data file, the optional ones too; the art check draws the drawings.
  Everything,
};

// The level types must be registered first.
GameDataCheck CheckGameData(const std::filesystem::path& contentDir, CheckScope scope);

}  // namespace parents
