/*
 * Reads the game's data files and gathers what goes wrong as text lines, so one pass can show many
 * faults instead of ending at the first. CheckGameData drives it: a Checker writes into the
 * result's problem list, and its Step wraps a loader so that a throw becomes one line. The level
 * lists load first and the face catalogue second, since the family and sorting checks use both.
 * The scope decides the last part: optional files for Everything, drawing sizes for StartUp.
 */
#include "app/content_checks.h"

#include "game/bonus/bonus_level_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/content/content_error.h"
#include "engine/render/svg_raster.h"
#include "faces/family/family_content_check.h"
#include "faces/model/face_catalogue.h"
#include "faces/model/sprite_source.h"
#include "game/map/map_scenery.h"
#include "meta/island/island_catalogue.h"
#include "minigames/sorting/sorting_content_check.h"
#include "platform/remote_config.h"
#include "ui/emoji/tiers_file.h"

namespace parents {
namespace {

namespace fs = std::filesystem;

class Checker {
 public:
  explicit Checker(GameDataCheck& out) : out_(out) {}

  void Add(std::string line, bool optional = false) { out_.problems.push_back({std::move(line), optional}); }

  // Runs one step; a problem it throws is reported, and the next step runs.
  // Anything but a ContentError is a fault of the loader, named after what it read.
  bool Step(const fs::path& what, const std::function<void()>& step) {
    try {
      step();
      return true;
    } catch (const engine::ContentError& e) {
      Add(e.what());
    } catch (const std::exception& e) {
      // The step's path fills the file place and "(file)" the field place, which keeps the shape
      // ContentProblem::line promises.
      Add(fmt::format("{}: (file): could not be loaded: {}", what.string(), e.what()));
    }
    return false;
  }

 private:
  // Borrowed, so the GameDataCheck has to outlive the Checker.
  GameDataCheck& out_;
};

void CheckIslands(const fs::path& file, Checker& check) {
  const island::IslandCatalogue islands = island::ReadIslandCatalogue(file);
  for (const std::string& line : islands.errors) check.Add(line);
  // An empty list is a problem of its own only when the reader reported none, so a file that
  // failed to read doesn't get this line as well.
  if (islands.errors.empty() && islands.islands.empty())
    check.Add(file.string() + ": islands: must list at least one island");
}

// A drawing declared too large would only fail when its scene asks for it.
void CheckDrawingSizes(const fs::path& art, Checker& check) {
  std::error_code ec;
  // With the error_code forms a folder that can't be opened gives the end iterator instead of a
  // throw, and the loop adds nothing.
  for (auto it = fs::recursive_directory_iterator(art, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (!it->is_regular_file() || it->path().extension() != ".svg") continue;
    std::ifstream in(it->path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (const std::string problem = engine::SvgSizeProblem(text.str()); !problem.empty())
      check.Add(fmt::format("{}: svg width and height: {}", it->path().string(), problem));
  }
}

void CheckOptionalFiles(const fs::path& contentDir, Checker& check) {
  // Every line added in this function is marked optional, so ok(false) passes over it and ok(true)
  // counts it.
  if (const emoji::TiersLoad tiers = emoji::LoadTiersFile(contentDir / emoji::kTiersFile); !tiers.ok())
    check.Add(tiers.error + " (the meter falls back to one plain tier)", true);
  if (const map_scenery::SceneryLoad scenery = map_scenery::LoadSceneryFile(contentDir / map_scenery::kSceneryFile);
      !scenery.ok())
    check.Add(scenery.error + " (the map shows the meadow alone)", true);
  const platform::RemoteConfig remote = platform::RemoteConfig::ReadFile(contentDir / "remote_config.json");
  for (const std::string& line : remote.problems()) check.Add(line, true);
  try {
    ReadNailDatas(contentDir / "bonus/nail_datas.json");
  } catch (const engine::ContentError& e) {
    check.Add(std::string(e.what()) + " (the bonus level goes back to the game)", true);
  }
}

}  // namespace

bool GameDataCheck::ok(bool countOptional) const {
  return std::none_of(problems.begin(), problems.end(),
                      [&](const ContentProblem& p) { return countOptional || !p.optional; });
}

GameDataCheck CheckGameData(const fs::path& contentDir, CheckScope scope) {
  GameDataCheck result;
  Checker check(result);
  // If Load throws, levels stays empty, and the later steps test for that.
  check.Step(contentDir / "levels", [&] { result.levels = LevelCatalogue::Load(contentDir); });
  // Stand-in sprites: the catalogue's files are read and checked without drawing them.
  std::optional<faces::FaceCatalogue> catalogue;
  faces::StandInSprites standIns;
  check.Step(contentDir / "faces", [&] { catalogue.emplace(faces::FaceCatalogue::Load(contentDir, standIns)); });
  // Both checks need the faces; if they failed to load, the step above has already reported why.
  if (catalogue) {
    const LevelCatalogue none;
    check.Step(contentDir / "levels/family", [&] {
      // With no level lists the family files are still checked, against a default-constructed
      // catalogue.
      const LevelCatalogue& levels = result.levels ? *result.levels : none;
      faces::CheckFamilyLevelFiles(contentDir, *catalogue, levels.templates, levels.templateFiles,
                                   [&](const engine::ContentError& e) { check.Add(e.what()); });
    });
    check.Step(contentDir / "levels/templates", [&] {
      if (result.levels)
        minigames::CheckSortingRecords(*catalogue, result.levels->templates, result.levels->templateFiles,
                                       [&](const engine::ContentError& e) { check.Add(e.what()); });
    });
  }
  check.Step(contentDir / "islands", [&] { CheckIslands(contentDir / "islands" / "islands.json", check); });
  // LoadGameContent stops at any listed problem, optional or not, so a StartUp check must leave
  // these files out or a bad tiers file would block the launch.
  if (scope == CheckScope::Everything) CheckOptionalFiles(contentDir, check);
  if (scope == CheckScope::StartUp) CheckDrawingSizes(contentDir / "art", check);
  return result;
}

}  // namespace parents
