#include "game/map/map_path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/render/sprite_library.h"
#include "game/art/game_art.h"
#include "game/map/map_art.h"
#include "game/scenes/saga_map_scene.h"
#include "map_test_support.h"
#include "tools/content_check/svg_rules.h"

namespace {

using map_path::ButtonCentres;
using map_path::RoadX;

TEST(MapPath, ButtonsStandOnTheRoadEvenlySpacedAndClimbing) {
  const auto centres = ButtonCentres(kMapLevelCount);
  ASSERT_EQ(centres.size(), static_cast<std::size_t>(kMapLevelCount));
  EXPECT_FLOAT_EQ(centres.front().y, map_path::kFirstButtonY);
  for (std::size_t i = 0; i < centres.size(); ++i) {
    EXPECT_NEAR(centres[i].x, RoadX(centres[i].y), 0.01f) << "button " << i;
    if (i == 0) continue;
    EXPECT_GT(centres[i].y, centres[i - 1].y) << "button " << i;
    // Measured along the road the gap is the spacing; in a straight line a
    // bend makes it a little shorter, never so short that the head touches
    // a finished button beside it.
    const float gap = glm::length(centres[i] - centres[i - 1]);
    EXPECT_LE(gap, map_path::kButtonSpacing + 0.01f) << "button " << i;
    EXPECT_GT(gap, (map_art::kHeadSize.x + map_art::kDoneSize.x) / 2 + 8) << "button " << i;
  }
}

TEST(MapPath, RoadLeavesEachTileWhereTheNextTileTakesItUp) {
  const float tile = map_path::kTileSize.y;
  for (float y : {0.f, 137.f, 480.f}) {
    EXPECT_NEAR(RoadX(y), RoadX(y + tile), 0.05f);
    // Same direction too, or the road would kink at the seam.
    EXPECT_NEAR(RoadX(y + 1) - RoadX(y), RoadX(y + tile + 1) - RoadX(y + tile), 0.01f);
  }
  // And it stays on the tile, clear of the edges for a button to stand on it.
  for (float y = 0; y < tile; y += 8) {
    EXPECT_GE(RoadX(y) - map_art::kHeadSize.x / 2, 0.f);
    EXPECT_LE(RoadX(y) + map_art::kHeadSize.x / 2, map_path::kTileSize.x);
  }
}

TEST(MapPath, MapIsTallEnoughForItsButtonsAndTheTilesCoverIt) {
  for (int buttons : {1, 12, kMapLevelCount}) {
    const auto centres = ButtonCentres(buttons);
    const float height = map_path::MapHeight(centres);
    EXPECT_GE(height, centres.back().y + map_art::kHeadSize.y) << buttons;
    const int tiles = map_path::TilesFor(height);
    EXPECT_GE(tiles * map_path::kTileSize.y, height) << buttons;
    EXPECT_LT((tiles - 1) * map_path::kTileSize.y, height) << buttons;
  }
  EXPECT_TRUE(ButtonCentres(0).empty());
}

// Every map drawing keeps to what the rasteriser can draw and rasterises at
// the size the map shows it.
TEST(MapArt, DrawingsFollowTheRasteriserRulesAndLoad) {
  const std::filesystem::path dir = std::filesystem::path(PARENTS_CONTENT_DIR) / "art" / "map";
  int drawings = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() != ".svg") continue;
    ++drawings;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(content_check::FindSvgProblems(text.str()), std::vector<std::string>{}) << entry.path();
  }
  engine::SpriteLibrary library(PARENTS_CONTENT_DIR);
  art::Install(&library);  // the scenery sets are read from the library's content folder
  EXPECT_GE(drawings, static_cast<int>(map_art::Requests().size()));
  engine::Log::SetQuiet(true);
  EXPECT_EQ(library.Preload(map_art::Requests()), 0);
  art::Install(nullptr);
}

}  // namespace
