/*
 * Reads the scenery list from JSON and answers which set and tile belong to a tile number. Both
 * ways in, from text and from a file, pass through one guard that turns a content error into a
 * message plus the fallback scenery. The reader checks counts before storing anything the lookups
 * divide by: stretchTiles is at least 1, and there is at least one set with at least one tile in
 * each. A Scenery built by hand must keep the same rules before SetAt or TileAt is called.
 */
#include "game/map/map_scenery.h"

#include <fmt/format.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "engine/content/content_error.h"
#include "engine/content/json_parse.h"

namespace map_scenery {
namespace {

using engine::ContentError;
using nlohmann::json;

// Far more than any map needs; a bigger number is a typo.
constexpr int kMaxStretchTiles = 100;

// Walks the JSON from the top down, passing along the place reached, such as
// "sets[0].tiles[1].standing[2]", so an error names the exact entry. The first broken rule throws
// and ends the read.
class SceneryReader {
 public:
  explicit SceneryReader(std::filesystem::path file) : file_(std::move(file)) {}

  Scenery Read(const json& root) const {
    if (!root.is_object()) Fail("", "must be an object with a \"sets\" list");
    Scenery scenery;
    scenery.stretchTiles = engine::RequireInt(root, "stretchTiles", file_);
    // Zero must be refused because SetAt and TileAt divide by this number.
    if (scenery.stretchTiles < 1 || scenery.stretchTiles > kMaxStretchTiles)
      Fail("stretchTiles", fmt::format("must be from 1 to {} (got {})", kMaxStretchTiles, scenery.stretchTiles));
    const json& sets = engine::RequireField(root, "sets", file_);
    if (!sets.is_array() || sets.empty()) Fail("sets", "must be a non-empty list");
    for (std::size_t i = 0; i < sets.size(); ++i) scenery.sets.push_back(ReadSet(sets[i], fmt::format("sets[{}]", i)));
    return scenery;
  }

 private:
  [[noreturn]] void Fail(const std::string& field, std::string_view problem) const {
    throw ContentError(file_, field, problem);
  }

  Set ReadSet(const json& entry, const std::string& at) const {
    if (!entry.is_object()) Fail(at, "must be an object");
    Set set;
    set.name = engine::RequireString(entry, "name", file_, at);
    set.edge = Art(entry, "edge", at);
    const json& tiles = engine::RequireField(entry, "tiles", file_, at);
    // TileAt wraps by the number of tiles, so an empty list would mean a division by zero.
    if (!tiles.is_array() || tiles.empty()) Fail(at + ".tiles", "must be a non-empty list");
    for (std::size_t i = 0; i < tiles.size(); ++i)
      set.tiles.push_back(ReadTile(tiles[i], fmt::format("{}.tiles[{}]", at, i)));
    return set;
  }

  Tile ReadTile(const json& entry, const std::string& at) const {
    if (!entry.is_object()) Fail(at, "must be an object");
    Tile tile;
    tile.art = Art(entry, "art", at);
    const json& standing = engine::RequireField(entry, "standing", file_, at);
    // Unlike "tiles", this list may be empty, for a tile with nothing standing on it.
    if (!standing.is_array()) Fail(at + ".standing", "must be a list of boxes");
    for (std::size_t i = 0; i < standing.size(); ++i)
      tile.standing.push_back(ReadBox(standing[i], fmt::format("{}.standing[{}]", at, i)));
    return tile;
  }

  std::string Art(const json& entry, std::string_view key, const std::string& at) const {
    std::string art = engine::RequireString(entry, key, file_, at);
    if (!art.ends_with(".svg"))
      Fail(fmt::format("{}.{}", at, key), fmt::format("must name an .svg drawing (got '{}')", art));
    return art;
  }

  // Equal corners pass, so a box may be a line or a point. Each value is checked before
  // get<float>(), since a json type error is not a ContentError and would escape the catch in
  // Guarded.
  Box ReadBox(const json& box, const std::string& at) const {
    if (!box.is_array() || box.size() != 4) Fail(at, "must be [x0, y0, x1, y1]");
    for (const json& value : box)
      if (!engine::FitsFloat(value)) Fail(at, fmt::format("must hold four numbers (got {})", box.dump()));
    Box out{{box[0].get<float>(), box[1].get<float>()}, {box[2].get<float>(), box[3].get<float>()}};
    if (out.max.x < out.min.x || out.max.y < out.min.y) Fail(at, "must have x0 <= x1 and y0 <= y1");
    return out;
  }

  std::filesystem::path file_;
};

// The source runs inside the try, so errors from parsing and from reading end the same way. The
// scenery is assigned after Read has returned, so a half-read one is not kept.
SceneryLoad Guarded(const std::filesystem::path& file, const std::function<json()>& source) {
  SceneryLoad load;
  try {
    load.scenery = SceneryReader(file).Read(source());
  } catch (const ContentError& e) {
    load.error = e.what();
    load.scenery = FallbackScenery();
  }
  return load;
}

// Counting wraps round the lists, below zero too, so no tile number can index outside them.
std::size_t Wrap(long long value, std::size_t count) {
  // The count is made signed first, or a negative value would turn into a huge unsigned one. For
  // value -1 and count 3, the remainder is -1, adding 3 gives 2, the last index.
  const long long n = static_cast<long long>(count);
  return static_cast<std::size_t>(((value % n) + n) % n);
}

// Rounds down where C++ division rounds towards zero; `by` must be positive. For -1 by 2 this
// gives -1, not 0, so the stretch below tile 0 does not merge with the first one.
long long FloorDiv(long long value, long long by) { return value / by - (value % by < 0 ? 1 : 0); }

}  // namespace

// With stretchTiles 2 and three sets, tiles 0 and 1 are in set 0, tiles 4 and 5 in set 2, and tile
// 6 is back in set 0.
const Set& Scenery::SetAt(int tile) const { return sets[Wrap(FloorDiv(tile, stretchTiles), sets.size())]; }

const Tile& Scenery::TileAt(int tile) const {
  const Set& set = SetAt(tile);
  // Counts within the stretch, so from tile 0 up a stretch starts with its set's first tile. A
  // stretch of 3 over two tiles shows first, second, first.
  return set.tiles[Wrap(tile % stretchTiles, set.tiles.size())];
}

SceneryLoad ParseScenery(std::string_view text, const std::string& fileName) {
  return Guarded(fileName, [&] { return engine::ParseJsonText(text, fileName); });
}

SceneryLoad LoadSceneryFile(const std::filesystem::path& file) {
  return Guarded(file, [&] { return engine::LoadJsonFile(file); });
}

// stretchTiles keeps its default of 2, which matches the two tiles, so they alternate up the road.
// Neither has standing boxes.
Scenery FallbackScenery() {
  Scenery scenery;
  scenery.sets.push_back(
      {"meadow", "art/map/map_edge_meadow.svg", {{"art/map/map_meadow_a.svg", {}}, {"art/map/map_meadow_b.svg", {}}}});
  return scenery;
}

}  // namespace map_scenery
