#pragma once
// What the road passes on its way up: scenery sets (meadow, beach, snow,
// town ...), each a few background tiles, read from content/map/scenery.json:
//
//   { "stretchTiles": 2,
//     "sets": [ { "name": "meadow", "edge": "art/map/map_edge_meadow.svg",
//                 "tiles": [ { "art": "art/map/map_meadow_a.svg",
//                              "standing": [[x0, y0, x1, y1], ...] }, ... ] }, ... ] }
//
// The road changes set every `stretchTiles` tiles, counted from level 1 over
// every page, so page 2 does not look like page 1. "standing" lists the boxes
// of the things that stand on a tile (trees, houses, rocks), in map units with
// y up from the tile's bottom: the map keeps every button off them. "edge" is
// the strip that joins a set to the one below it. The drawings are written by
// content/art/map/make_map_art.py together with this file.
#include <glm/glm.hpp>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace map_scenery {

inline constexpr const char* kSceneryFile = "map/scenery.json";  // under the content folder
inline constexpr glm::vec2 kEdgeSize{1080, 240};                 // centred on the seam it hides

struct Box {
  glm::vec2 min{0}, max{0};
  // How far `point` is from the box (0 inside it).
  float DistanceTo(glm::vec2 point) const { return glm::length(glm::max(glm::max(min - point, point - max), 0.f)); }
};

struct Tile {
  std::string art;
  std::vector<Box> standing;
};

struct Set {
  std::string name;
  std::string edge;
  std::vector<Tile> tiles;
};

struct Scenery {
  int stretchTiles = 2;
  std::vector<Set> sets;

  // The set and tile of background tile `tile`, counted up from the first
  // tile of page 1.
  const Set& SetAt(int tile) const;
  const Tile& TileAt(int tile) const;
};

struct SceneryLoad {
  Scenery scenery;
  std::string error;  // empty when the file was good
  bool ok() const { return error.empty(); }
};

// fileName names the source in messages; a file that breaks a rule is refused whole.
SceneryLoad ParseScenery(std::string_view json, const std::string& fileName);
SceneryLoad LoadSceneryFile(const std::filesystem::path& file);

// The meadow alone, so the map still has a background when the file cannot be used.
Scenery FallbackScenery();

}  // namespace map_scenery
