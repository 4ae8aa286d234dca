/*
 * Reads the level templates and the variant lists into one catalogue and keeps a single installed
 * copy for the process. Templates load first, because the lists are checked against them and each
 * row's builders are made from their records. A list is then checked row by row, and last for
 * level types it never plays. The first problem throws, so a half-filled catalogue never reaches
 * the caller. Level builders must be registered before loading, since a template naming an
 * unregistered one is refused.
 */
#include "game/flow/level_catalogue.h"

#include <fmt/format.h>

#include <memory>
#include <set>

#include "engine/content/content_error.h"
#include "game/flow/test_level.h"

namespace {

// The function-local static starts out null, so Installed() returns null until Install has run.
std::unique_ptr<LevelCatalogue>& InstalledCatalogue() {
  static std::unique_ptr<LevelCatalogue> catalogue;
  return catalogue;
}

void LoadTemplates(const std::filesystem::path& dir, LevelCatalogue& catalogue) {
  if (!std::filesystem::is_directory(dir)) throw engine::ContentError(dir, "", "the templates folder is missing");
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() != ".json") continue;
    nlohmann::json record = engine::LoadJsonFile(entry.path());
    const std::string builder = engine::RequireString(record, "builder", entry.path());
    if (!LevelBuilders::Has(builder))
      throw engine::ContentError(entry.path(), "builder", fmt::format("no level type is called '{}'", builder));
    // The file name without its extension becomes the id that the lists use. The builder name was
    // copied out above, so moving the record away here is harmless. Subfolders are not searched.
    catalogue.templates[entry.path().stem().string()] = std::move(record);
    catalogue.templateFiles[entry.path().stem().string()] = entry.path();
  }
}

// Every level type the game ships is met in every list (the developer's test
// level is never in one).
void RequireEveryType(const std::filesystem::path& file, const MultiLevelsData& data, const LevelCatalogue& catalogue) {
  // Compares builder names, not template ids: a template that no row uses passes as long as
  // another template with the same builder is played. The lookups by at() rely on LoadList having
  // already checked every id.
  std::set<std::string> played;
  for (const MultiLevel& row : data.MultiLevels)
    for (const std::string& id : row.ids) played.insert(catalogue.templates.at(id).at("builder").get<std::string>());
  for (const auto& [id, record] : catalogue.templates) {
    const std::string builder = record.at("builder").get<std::string>();
    if (builder == test_level::kBuilder || played.count(builder)) continue;
    throw engine::ContentError(file, "MultiLevels",
                               fmt::format("never plays the level type '{}' (templates/{}.json)", builder, id));
  }
}

MultiLevelsData LoadList(const std::filesystem::path& file, const LevelCatalogue& catalogue) {
  const nlohmann::json doc = engine::LoadJsonFile(file);
  const nlohmann::json& rows = engine::RequireField(doc, "MultiLevels", file);
  if (!rows.is_array() || rows.size() < static_cast<std::size_t>(kMinMultiLevels))
    throw engine::ContentError(file, "MultiLevels", fmt::format("must be a list of at least {} rows", kMinMultiLevels));
  MultiLevelsData data;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const std::string where = fmt::format("MultiLevels[{}]", r);
    if (!rows[r].is_array() || rows[r].empty())
      throw engine::ContentError(file, where, "must be a non-empty list of template ids");
    if (rows[r].size() > static_cast<std::size_t>(kMaxSubLevels))
      throw engine::ContentError(
          file, where,
          fmt::format("holds {} sub-levels; the in-game screen shows at most {}", rows[r].size(), kMaxSubLevels));
    MultiLevel row;
    for (std::size_t i = 0; i < rows[r].size(); ++i) {
      // Gives the error its exact place, counted from zero: the third id of the second row is
      // reported as MultiLevels[1][2].
      const std::string field = fmt::format("{}[{}]", where, i);
      if (!rows[r][i].is_string()) throw engine::ContentError(file, field, "must be a template id");
      const std::string id = rows[r][i].get<std::string>();
      if (!catalogue.templates.count(id))
        throw engine::ContentError(file, field, fmt::format("unknown template '{}'", id));
      row.ids.push_back(id);
      // Pushed together with the id above, so ids[i] always names the template in levels[i].
      row.levels.push_back(catalogue.TemplateFor(id));
    }
    data.MultiLevels.push_back(std::move(row));
  }
  RequireEveryType(file, data, catalogue);
  return data;
}

}  // namespace

LevelCatalogue LevelCatalogue::Load(const std::filesystem::path& contentDir) {
  const std::filesystem::path dir = contentDir / "levels";
  LevelCatalogue catalogue;
  LoadTemplates(dir / "templates", catalogue);
  for (const char* name : kVariantFiles) catalogue.variants.push_back(LoadList(dir / name, catalogue));
  return catalogue;
}

engine::Template LevelCatalogue::TemplateFor(const std::string& id) const {
  const nlohmann::json& record = templates.at(id);
  const std::string builder = record.at("builder").get<std::string>();
  // The record, builder name and id are captured by value, so the template still works after the
  // catalogue is moved or replaced. The builder function itself is looked up on each call.
  return [record, builder, id](engine::Transform* parent) {
    engine::GameObject* level = LevelBuilders::Get(builder)(record, parent);
    level->SetName(id);
    return level;
  };
}

void LevelCatalogue::Install(LevelCatalogue catalogue) {
  // Replaces and destroys the catalogue installed before, so a pointer taken earlier from
  // Installed() must not be kept across this call.
  InstalledCatalogue() = std::make_unique<LevelCatalogue>(std::move(catalogue));
}

const LevelCatalogue* LevelCatalogue::Installed() { return InstalledCatalogue().get(); }
