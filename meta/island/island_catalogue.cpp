/*
 * Turns the islands JSON into plain structs, checking fields as they are read and throwing
 * ContentError with the file and field path at the first bad one. ReadIslandCatalogue loads the
 * document and passes each entry to ParseIsland, which runs ParsePart on each listed part. Errors
 * are caught per entry in that outer loop, so one bad part drops its whole island while the
 * remaining entries are still read. The messages gather in the catalogue's error list, which
 * LoadIslandCatalogue also logs.
 */
#include "meta/island/island_catalogue.h"

#include <fmt/format.h>

#include <set>

#include "engine/content/content_error.h"
#include "engine/core/log.h"

namespace island {

namespace {

using engine::ContentError;
using nlohmann::json;
namespace fs = std::filesystem;

// Nested calls build the full path: "islands[2].parts[0]" and "cost" give
// "islands[2].parts[0].cost".
std::string FieldPath(std::string_view where, std::string_view key) { return fmt::format("{}.{}", where, key); }

glm::vec2 RequirePair(const json& object, std::string_view key, const fs::path& file, std::string_view where,
                      bool positive) {
  const json& v = engine::RequireField(object, key, file, where);
  // These checks come before get<float>(), which on a non-number would throw the JSON library's
  // own exception, one that the ContentError handlers below do not catch.
  if (!v.is_array() || v.size() != 2 || !engine::FitsFloat(v[0]) || !engine::FitsFloat(v[1]))
    throw ContentError(file, FieldPath(where, key), "must be a pair of numbers [x, y]");
  const glm::vec2 pair{v[0].get<float>(), v[1].get<float>()};
  // Zero is refused as well: sizes are used as divisors, for instance when the ground anchor
  // becomes a pivot. Positions and anchors pass false and may be zero or negative.
  if (positive && (pair.x <= 0 || pair.y <= 0)) throw ContentError(file, FieldPath(where, key), "must be above 0");
  return pair;
}

std::string RequireFileName(const json& object, std::string_view key, const fs::path& file, std::string_view where) {
  std::string name = engine::RequireString(object, key, file, where);
  if (name.empty()) throw ContentError(file, FieldPath(where, key), "must name a drawing");
  return name;
}

IslandPartData ParsePart(const json& entry, const fs::path& file, const std::string& where) {
  IslandPartData part;
  part.id = engine::RequireString(entry, "id", file, where);
  if (part.id.empty()) throw ContentError(file, FieldPath(where, "id"), "must not be empty");
  part.name = engine::RequireString(entry, "name", file, where);
  part.groundFile = RequireFileName(entry, "ground", file, where);
  part.lockedFile = RequireFileName(entry, "locked", file, where);
  part.fullFile = RequireFileName(entry, "full", file, where);
  part.cost = engine::RequireInt(entry, "cost", file, where);
  // The fill level is the share of the price paid, so a free part would divide by zero.
  if (part.cost < 1) throw ContentError(file, FieldPath(where, "cost"), "must be at least 1 coin");
  part.position = RequirePair(entry, "position", file, where, false);
  part.size = RequirePair(entry, "size", file, where, true);
  part.groundSize = RequirePair(entry, "ground_size", file, where, true);
  part.groundAnchor = RequirePair(entry, "ground_anchor", file, where, false);
  part.lowestY = engine::RequireFloat(entry, "lowest_y", file, where);
  part.topY = engine::RequireFloat(entry, "top_y", file, where);
  // Rows count downwards, so the top is the smaller number. In a drawing 200 high, topY 0 with
  // lowestY 200 passes, but equal values fail because the fill would have no height to run
  // through.
  if (part.topY < 0 || part.lowestY > part.size.y || part.topY >= part.lowestY)
    throw ContentError(
        file, FieldPath(where, "top_y"),
        fmt::format("top_y {} and lowest_y {} must lie inside the drawing, top above lowest", part.topY, part.lowestY));
  return part;
}

}  // namespace

// With an empty art folder the file name is returned as it is, without a leading slash.
std::string IslandCatalogue::ArtPath(std::string_view file) const {
  return artFolder.empty() ? std::string(file) : fmt::format("{}/{}", artFolder, file);
}

IslandData ParseIsland(const json& entry, const fs::path& file, std::string_view where) {
  IslandData island;
  island.id = engine::RequireString(entry, "id", file, where);
  if (island.id.empty()) throw ContentError(file, FieldPath(where, "id"), "must not be empty");
  island.number = engine::RequireInt(entry, "number", file, where);
  island.name = engine::RequireString(entry, "name", file, where);
  island.baseFile = RequireFileName(entry, "base", file, where);
  island.badgeFile = RequireFileName(entry, "badge", file, where);
  island.baseSize = RequirePair(entry, "base_size", file, where, true);
  const json& parts = engine::RequireField(entry, "parts", file, where);
  const std::string partsWhere = FieldPath(where, "parts");
  if (!parts.is_array() || parts.empty()) throw ContentError(file, partsWhere, "must list at least one part");
  std::set<std::string> ids;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::string partWhere = fmt::format("{}[{}]", partsWhere, i);
    IslandPartData part = ParsePart(parts[i], file, partWhere);
    // The set belongs to this one island, so parts of different islands may share an id.
    if (!ids.insert(part.id).second)
      throw ContentError(file, FieldPath(partWhere, "id"), fmt::format("'{}' is used twice", part.id));
    island.parts.push_back(std::move(part));
  }
  return island;
}

IslandCatalogue LoadIslandCatalogue(const fs::path& file) {
  IslandCatalogue catalogue = ReadIslandCatalogue(file);
  for (const std::string& line : catalogue.errors) engine::Log::Error(line);
  return catalogue;
}

IslandCatalogue ReadIslandCatalogue(const fs::path& file) {
  IslandCatalogue catalogue;
  auto report = [&](const std::string& line) { catalogue.errors.push_back(line); };
  json doc;
  try {
    doc = engine::LoadJsonFile(file);
    // An absent art_folder keeps the struct's default; one that RequireString rejects fails the
    // whole file, before an island is read.
    if (doc.contains("art_folder")) catalogue.artFolder = engine::RequireString(doc, "art_folder", file);
    const json& islands = engine::RequireField(doc, "islands", file);
    if (!islands.is_array()) throw ContentError(file, "islands", "must be a list");
  } catch (const ContentError& e) {
    report(e.what());
    return catalogue;
  }
  // Ids key the saved progress: a second island with the same id would share it.
  std::set<std::string> ids;
  // The reference taken inside the try block is out of scope here. The key is known to exist by
  // now, so operator[] cannot insert a null entry.
  const json& islands = doc["islands"];
  for (std::size_t i = 0; i < islands.size(); ++i) {
    const std::string where = fmt::format("islands[{}]", i);
    try {
      IslandData island = ParseIsland(islands[i], file, where);
      // The id is recorded only once the whole island has parsed, so a broken entry does not
      // reserve its id and a later good one may use it. Between two good entries the first wins.
      if (!ids.insert(island.id).second)
        throw ContentError(file, FieldPath(where, "id"), fmt::format("'{}' is used twice", island.id));
      catalogue.islands.push_back(std::move(island));
    } catch (const ContentError& e) {
      report(e.what());
    }
  }
  return catalogue;
}

}  // namespace island
