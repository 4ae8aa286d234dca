// Where the coins-left panel goes: beside the object, away from the screen's
// edge and from the island's other objects, or above it.
#include <gtest/gtest.h>

#include "meta/island/label_spot.h"

namespace {

using island::LabelSide;

struct SpotCase {
  const char* name;
  float anchorX;
  std::vector<engine::Rect> keepClear;
  LabelSide side;
};

class LabelSpots : public ::testing::TestWithParam<SpotCase> {};

TEST_P(LabelSpots, PicksTheFirstClearPlace) {
  const SpotCase& c = GetParam();
  island::LabelRoom room;
  room.anchor = {c.anchorX, 900};
  room.panel = {220, 90};
  room.besideOffset = 160;
  room.aboveOffset = 300;
  room.canvas = {1080, 1920};
  room.keepClear = c.keepClear;
  const island::LabelSpot spot = island::PlaceLabel(room);
  EXPECT_EQ(spot.side, c.side);
  const glm::vec2 expected = c.side == LabelSide::Right  ? glm::vec2{160, 0}
                             : c.side == LabelSide::Left ? glm::vec2{-160, 0}
                                                         : glm::vec2{0, 300};
  EXPECT_EQ(spot.offset, expected);
}

// Neighbours: a drawing just right of the marker, one just left, one above.
const engine::Rect kRight{600, 820, 200, 200};
const engine::Rect kLeft{200, 820, 200, 200};
const engine::Rect kAbove{440, 1150, 200, 150};

INSTANTIATE_TEST_SUITE_P(
    Places, LabelSpots,
    ::testing::Values(SpotCase{"OpenGround", 540, {}, LabelSide::Right},
                      SpotCase{"AtTheRightEdge", 1000, {}, LabelSide::Left},
                      SpotCase{"ANeighbourOnTheRight", 540, {kRight}, LabelSide::Left},
                      SpotCase{"NeighboursOnBothSides", 540, {kRight, kLeft}, LabelSide::Above},
                      // Every place covers something: the least covered wins, never off the screen.
                      // Left: the left neighbour reaches 90 units under the panel, the right one 200.
                      SpotCase{"HemmedIn", 540, {kRight, kLeft, kAbove, {0, 1100, 1080, 400}}, LabelSide::Left},
                      SpotCase{"HemmedInAtTheEdge", 1000, {{0, 0, 1080, 1920}}, LabelSide::Left}),
    [](const ::testing::TestParamInfo<SpotCase>& p) { return std::string(p.param.name); });

}  // namespace
