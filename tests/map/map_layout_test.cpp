// Where things stand on the map: no button on scenery on any page, pages
// that look different from each other, and the level plate on a band that
// the map scrolls under.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/map/map_art.h"
#include "game/map/map_path.h"
#include "game/map/map_scenery.h"
#include "map_test_support.h"

namespace {

using map_scenery::Box;
using map_test::CaseName;
using map_test::MapWorld;

map_scenery::Scenery ShippedScenery() {
  const map_scenery::SceneryLoad load =
      map_scenery::LoadSceneryFile(std::filesystem::path(PARENTS_CONTENT_DIR) / map_scenery::kSceneryFile);
  // ASSERT cannot be used in a function that returns a value, so a failed load is recorded here
  // and the calling test still goes on with whatever scenery came back.
  EXPECT_TRUE(load.ok()) << load.error;
  return load.scenery;
}

// Pages repeat once the tiles they start on have gone once round every set.
int PagesBeforeTheyRepeat(const map_scenery::Scenery& scenery) {
  // The sets follow one another, stretchTiles tiles at a time, so the order of tiles comes round
  // after this many. With 3 sets of 2 tiles the cycle is 6. If a page had 4 tiles, the gcd would
  // be 2 and the answer 6 / 2 = 3 pages: they start at tiles 0, 4 and 8, and the fourth at 12, a
  // whole number of cycles. With no sets the result is 0 and the loops over pages do not run.
  const int cycle = static_cast<int>(scenery.sets.size()) * scenery.stretchTiles;
  return cycle / std::gcd(cycle, map_art::TilesPerPage());
}

// Buttons are round; at their biggest (the current level's medallion with
// its shadow) they reach this far from their centre.
constexpr float kButtonReach = map_art::kHeadSize.y / 2;

TEST(MapScenery, NoButtonStandsOnSceneryOnAnyPage) {
  const map_scenery::Scenery scenery = ShippedScenery();
  // Centres are measured from the bottom of a page and are the same on all pages, so they are
  // worked out once. What changes from page to page is the scenery.
  const std::vector<glm::vec2> centres = map_path::ButtonCentres(map_path::kLevelsPerPage);
  const int tiles = map_art::TilesPerPage();
  int checked = 0;
  for (int page = 0; page < PagesBeforeTheyRepeat(scenery); ++page) {
    for (int tile = 0; tile < tiles; ++tile) {
      // Two positions for one tile: counted runs on across pages and picks the drawing, while
      // bottom starts again at 0 on each page to match the button centres.
      const int counted = map_art::FirstTileOfPage(page) + tile;
      const float bottom = static_cast<float>(tile) * map_path::kTileSize.y;
      for (const Box& standing : scenery.TileAt(counted).standing) {
        // Boxes are stored relative to their own tile, so they are lifted by the tile's bottom
        // before being compared with the centres.
        const Box onMap{standing.min + glm::vec2(0, bottom), standing.max + glm::vec2(0, bottom)};
        for (std::size_t i = 0; i < centres.size(); ++i) {
          ++checked;
          // The gap is from the box to the button's centre, so it must exceed the button's reach;
          // merely touching fails too. The message counts pages and levels from 1 but gives the
          // box as the tile stores it, to be found easily in the scenery file.
          EXPECT_GT(onMap.DistanceTo(centres[i]), kButtonReach) << fmt::format(
              "page {}, level {} stands on {} at ({}, {})-({}, {}) of {}", page + 1,
              page * map_path::kLevelsPerPage + static_cast<int>(i) + 1, scenery.SetAt(counted).name, standing.min.x,
              standing.min.y, standing.max.x, standing.max.y, scenery.TileAt(counted).art);
        }
      }
    }
  }
  // Without sets, boxes or buttons the loops above would pass having compared nothing.
  EXPECT_GT(checked, 0) << "no scenery was checked";
}

// The strip that joins two sets is drawn over the seam, and over whatever
// stands there: nothing may.
TEST(MapScenery, NothingStandsUnderTheStripsBetweenSets) {
  // Looping over a data member of the returned scenery keeps the whole temporary alive until the
  // loop ends. Going through a function that returns a reference would not do so before C++23.
  for (const map_scenery::Set& set : ShippedScenery().sets)
    for (const map_scenery::Tile& tile : set.tiles)
      for (const Box& standing : tile.standing) {
        // Half a strip's height is kept free at both ends of a tile, the strip lying half on
        // either side of the seam. All tiles are held to this, not just those at the end of a set,
        // so changing stretchTiles cannot bring a box under a strip.
        EXPECT_GE(standing.min.y, map_scenery::kEdgeSize.y / 2) << tile.art;
        EXPECT_LE(standing.max.y, map_path::kTileSize.y - map_scenery::kEdgeSize.y / 2) << tile.art;
      }
}

TEST(MapScenery, EachPageShowsOtherSceneryThanThePageBefore) {
  const map_scenery::Scenery scenery = ShippedScenery();
  // Lists a page's drawings from the bottom up. The order counts: two pages with the same drawings
  // in another order are different pages.
  auto tilesOf = [&](int page) {
    std::vector<std::string> arts;
    for (int tile = 0; tile < map_art::TilesPerPage(); ++tile)
      arts.push_back(scenery.TileAt(map_art::FirstTileOfPage(page) + tile).art);
    return arts;
  };
  // Sets are told apart by name here, so two sets sharing a name would make the count fall short.
  std::set<std::string> setsOnTheFirstTwoPages;
  for (int page = 0; page < 2; ++page)
    for (int tile = 0; tile < map_art::TilesPerPage(); ++tile)
      setsOnTheFirstTwoPages.insert(scenery.SetAt(map_art::FirstTileOfPage(page) + tile).name);
  EXPECT_EQ(setsOnTheFirstTwoPages.size(), scenery.sets.size());
  // The last round compares the last page before the repeat with the one after it, which looks
  // like the first page again, so the wrap-around is covered as well.
  for (int page = 0; page < PagesBeforeTheyRepeat(scenery); ++page)
    EXPECT_NE(tilesOf(page), tilesOf(page + 1)) << "pages " << page + 1 << " and " << page + 2;
}

struct BrokenScenery {
  const char* name;
  const char* json;
  // The path of the faulty value as the error must spell it, with list positions counted from 0.
  const char* field;
};

class BrokenSceneryFile : public testing::TestWithParam<BrokenScenery> {};

TEST_P(BrokenSceneryFile, IsRefusedNamingTheFieldAndTheMeadowStands) {
  const BrokenScenery& c = GetParam();
  const map_scenery::SceneryLoad load = map_scenery::ParseScenery(c.json, "scenery.json");
  EXPECT_NE(load.error.find(c.field), std::string::npos) << load.error;
  EXPECT_NE(load.error.find("scenery.json"), std::string::npos) << load.error;
  // An ASSERT, because the next line looks a set up. The meadow appears in none of the JSON rows,
  // so it can only come from the parser's own fallback, and with a single set even a far tile
  // number must land on it.
  ASSERT_EQ(load.scenery.sets.size(), 1u);
  EXPECT_EQ(load.scenery.SetAt(12345).name, "meadow");
}

// ZeroStretch has an empty set list too, yet its error must name stretchTiles. In
// BoxTurnedInsideOut the first box is good and the second runs from x 30 back to 20, so the error
// has to point at standing[1].
INSTANTIATE_TEST_SUITE_P(Files, BrokenSceneryFile,
                         testing::Values(BrokenScenery{"NoSets", R"({"stretchTiles": 2, "sets": []})", "sets"},
                                         BrokenScenery{"ZeroStretch", R"({"stretchTiles": 0, "sets": []})",
                                                       "stretchTiles"},
                                         BrokenScenery{"TileNotADrawing",
                                                       R"({"stretchTiles": 2, "sets": [{"name": "x", "edge": "e.svg",
                          "tiles": [{"art": "a.png", "standing": []}]}]})",
                                                       "sets[0].tiles[0].art"},
                                         BrokenScenery{"BoxTurnedInsideOut",
                                                       R"({"stretchTiles": 2, "sets": [{"name": "x", "edge": "e.svg",
                          "tiles": [{"art": "a.svg", "standing": [[10, 10, 20, 20], [30, 40, 20, 50]]}]}]})",
                                                       "sets[0].tiles[0].standing[1]"},
                                         BrokenScenery{"BoxTooShort",
                                                       R"({"stretchTiles": 2, "sets": [{"name": "x", "edge": "e.svg",
                          "tiles": [{"art": "a.svg", "standing": [[10, 10, 20]]}]}]})",
                                                       "sets[0].tiles[0].standing[0]"}),
                         CaseName{});

struct PlateCase {
  const char* name;
  // Levels already finished, which is also the current level counted from 0.
  int stored;
  int width, height;
  float notch;  // pixels of the screen's top outside the safe area
};

class MapPlate : public testing::TestWithParam<PlateCase> {};

engine::Rect BoundsOf(MapWorld& w, std::string_view name) {
  engine::GameObject* object = w.world->Find(name);
  EXPECT_NE(object, nullptr) << name;
  // A missing object has already been recorded as a failure; the empty rectangle lets the test
  // carry on without dereferencing null.
  return object ? object->RequireComponent<engine::ui::RectTransform>().ScreenBounds() : engine::Rect{};
}

// The map scrolls under a band as wide as the screen that holds the plate: a
// button going up leaves the screen behind the band, and none is ever seen
// half hidden beside the plate. The player's own level opens below the band.
TEST_P(MapPlate, SitsOnABandTheMapScrollsUnderAndThePlayersLevelOpensBelowIt) {
  const PlateCase& c = GetParam();
  MapWorld w(c.width, c.height);
  // Screen y points up, so a notch shortens the safe area's height and leaves its origin at 0. It
  // is set after the constructor has sized the screen and before OpenMap, so the scene is built
  // with the notch in place.
  w.world->screen().safeArea = {0, 0, static_cast<float>(c.width), c.height - c.notch};
  w.OpenMap(c.stored);
  w.SettleMap();
  const engine::Rect band = BoundsOf(w, "TopBand");
  const engine::Rect plate = BoundsOf(w, "LevelPlate");
  // The map is laid out 1080 units wide, so this turns its units into screen pixels: 0.5 on the
  // 540-wide phone.
  const float pixels = static_cast<float>(c.width) / 1080;
  const float solidBottom = c.height - c.notch - map_art::kTopBandSolid * pixels;
  EXPECT_LE(band.x, 0);
  EXPECT_GE(band.x + band.width, static_cast<float>(c.width));
  // The band must reach the physical top, notch included, while its solid part is measured down
  // from the safe area.
  EXPECT_GE(band.y + band.height, static_cast<float>(c.height)) << "the band leaves sky above it";
  EXPECT_GE(plate.y, solidBottom) << "the plate hangs below the band";

  // Buttons are numbered within their page of 60: 130 finished levels give button 10, and 119 give
  // button 59, the last one.
  const engine::Rect current = w.RectOf(c.stored % map_path::kLevelsPerPage).ScreenBounds();
  EXPECT_LE(current.y + current.height, solidBottom) << "the player's level opens behind the band";
  EXPECT_GE(current.y, 0);
}

INSTANTIATE_TEST_SUITE_P(ScreensAndPages, MapPlate,
                         testing::Values(PlateCase{"FirstLevel", 0, 1080, 1920, 0},
                                         PlateCase{"LastOfThePage", 59, 1080, 1920, 0},
                                         PlateCase{"Phone", 30, 540, 960, 0}, PlateCase{"SecondPage", 75, 720, 1280, 0},
                                         PlateCase{"NotchedTallPhone", 130, 1080, 2340, 120},
                                         PlateCase{"Tablet", 200, 1536, 2048, 0},
                                         PlateCase{"NotchedLastLevel", 119, 1080, 2400, 140}),
                         CaseName{});

}  // namespace
