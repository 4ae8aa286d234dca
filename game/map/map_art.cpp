/*
 * Turns the map's drawing names into sprite requests and fetches the sprites from the shared
 * library. Fixed drawings have constant sizes and palettes, while backgrounds and edges come from
 * the scenery, which is read from disk at first use. A page becomes a run of tile numbers, the
 * scenery turns those into art paths, and the paths become a preload list or a list of what to
 * keep. Preload lists and getters share one request helper and the same constants, so both ask for
 * a drawing in the same way.
 */
#include "game/map/map_art.h"

#include <set>

#include "engine/core/log.h"
#include "game/art/game_art.h"
#include "game/map/map_path.h"
#include "ui/kit/kit.h"

namespace map_art {
namespace {

engine::SpriteRequest Request(const char* path, glm::vec2 size, engine::Palette palette = {}) {
  engine::SpriteRequest request;
  request.path = path;
  request.size = size;
  request.palette = std::move(palette);
  return request;
}

engine::SpritePtr Get(const char* path, glm::vec2 size, engine::Palette palette = {}) {
  return art::Sprites().Get(Request(path, size, std::move(palette)));
}

// Path, size and palette here must match the getters at the end of the namespace. If one side
// changes alone, the preload asks for a different drawing than the map later shows.
std::vector<engine::SpriteRequest> FixedRequests() {
  return {
      Request(kClouds, map_path::kCloudsSize),
      Request(kTopBand, kTopBandSize),
      Request(kNode, kLockedSize, kit::Palette(kit::Tone::Grey)),
      Request(kNodeDone, kDoneSize, kit::Palette(kit::Tone::Green)),
      Request(kHead, kHeadSize),
      Request(kArrow, kArrowSize),
      Request(kGlow, kGlowSize),
  };
}

// Collecting into std::set drops repeats, so a drawing used by several tiles or sets is requested
// once.
void AddBackgrounds(const map_scenery::Set& set, std::set<std::string>& backgrounds, std::set<std::string>& edges) {
  for (const map_scenery::Tile& tile : set.tiles) backgrounds.insert(tile.art);
  edges.insert(set.edge);
}

std::vector<engine::SpriteRequest> WithBackgrounds(const std::set<std::string>& backgrounds,
                                                   const std::set<std::string>& edges) {
  std::vector<engine::SpriteRequest> requests = FixedRequests();
  for (const std::string& art : backgrounds) requests.push_back(Request(art.c_str(), map_path::kTileSize));
  for (const std::string& art : edges) requests.push_back(Request(art.c_str(), map_scenery::kEdgeSize));
  return requests;
}

void PageBackgrounds(int page, std::set<std::string>& backgrounds, std::set<std::string>& edges);

}  // namespace

const map_scenery::Scenery& Scenery() {
  // A function-local static runs its initialiser on the first call alone, so art::ContentDir()
  // must be usable by then. After a failed load the scenery holds the fallback, so callers still
  // find a set in it.
  static const map_scenery::Scenery scenery = [] {
    map_scenery::SceneryLoad load = map_scenery::LoadSceneryFile(art::ContentDir() / map_scenery::kSceneryFile);
    if (!load.ok()) engine::Log::Warning(load.error + " (the map shows the meadow alone)");
    // The move is needed: a member of a local is not moved implicitly on return, so without it the
    // sets would be copied.
    return std::move(load.scenery);
  }();
  return scenery;
}

// Walks the whole road again on each call. With the present constants the 60 buttons and the
// clouds reach about 9400 units, which takes 5 tiles of 1920.
int TilesPerPage() {
  return map_path::TilesFor(map_path::MapHeight(map_path::ButtonCentres(map_path::kLevelsPerPage)));
}

// Pages count from 0: with 5 tiles to a page, page 1 starts at tile 5. That can fall inside a
// scenery stretch, which then carries on across the page change.
int FirstTileOfPage(int page) { return page * TilesPerPage(); }

namespace {

void PageBackgrounds(int page, std::set<std::string>& backgrounds, std::set<std::string>& edges) {
  const int first = FirstTileOfPage(page);
  for (int tile = first; tile < first + TilesPerPage(); ++tile) {
    backgrounds.insert(Scenery().TileAt(tile).art);
    edges.insert(Scenery().SetAt(tile).edge);
  }
}

}  // namespace

std::vector<engine::SpriteRequest> Requests() {
  std::set<std::string> backgrounds, edges;
  for (const map_scenery::Set& set : Scenery().sets) AddBackgrounds(set, backgrounds, edges);
  return WithBackgrounds(backgrounds, edges);
}

std::vector<engine::SpriteRequest> PageRequests(int page) {
  std::set<std::string> backgrounds, edges;
  PageBackgrounds(page, backgrounds, edges);
  return WithBackgrounds(backgrounds, edges);
}

// Works by difference: all scenery art minus what this page uses. Art that this page shares with
// another set is kept, and fixed drawings are not touched because they are not in the scenery
// lists.
void ForgetOtherPages(int page) {
  std::set<std::string> keep, keepEdges;
  PageBackgrounds(page, keep, keepEdges);
  // Tiles and edges can go into one set here because forgetting goes by path alone, without the
  // size.
  keep.merge(keepEdges);
  std::set<std::string> all, allEdges;
  for (const map_scenery::Set& set : Scenery().sets) AddBackgrounds(set, all, allEdges);
  all.merge(allEdges);
  for (const std::string& art : all)
    if (!keep.contains(art)) art::Sprites().Forget(art);
}

engine::SpritePtr Background(const std::string& art) { return Get(art.c_str(), map_path::kTileSize); }
engine::SpritePtr Edge(const std::string& art) { return Get(art.c_str(), map_scenery::kEdgeSize); }
engine::SpritePtr Clouds() { return Get(kClouds, map_path::kCloudsSize); }
engine::SpritePtr TopBand() { return Get(kTopBand, kTopBandSize); }
engine::SpritePtr LockedNode() { return Get(kNode, kLockedSize, kit::Palette(kit::Tone::Grey)); }
engine::SpritePtr DoneNode() { return Get(kNodeDone, kDoneSize, kit::Palette(kit::Tone::Green)); }
engine::SpritePtr Head() { return Get(kHead, kHeadSize); }
engine::SpritePtr Arrow() { return Get(kArrow, kArrowSize); }
engine::SpritePtr Glow() { return Get(kGlow, kGlowSize); }

}  // namespace map_art
