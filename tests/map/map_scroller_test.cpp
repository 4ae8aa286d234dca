#include "game/map/map_scroller.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/map/map_path.h"
#include "map_test_support.h"

namespace {

namespace ui = engine::ui;
using map_test::CaseName;
using map_test::MapWorld;

struct ViewCase {
  const char* name;
  int stored;
  int width, height;
  int focus;  // the button the player should see
};

class MapView : public testing::TestWithParam<ViewCase> {};

// Whatever the player's progress and screen, the map opens on their place:
// the current level, on whichever page holds it, clear of the top plate and
// the continue button.
TEST_P(MapView, OpensWithThePlayersLevelInTheClearPartOfTheScreen) {
  const ViewCase& c = GetParam();
  MapWorld w(c.width, c.height);
  w.OpenMap(c.stored);
  w.SettleMap();
  EXPECT_TRUE(w.scroller->Shows(w.RectOf(c.focus)));
  const engine::Rect onScreen = w.RectOf(c.focus).ScreenBounds();
  EXPECT_GE(onScreen.y, 0);
  EXPECT_LE(onScreen.y + onScreen.height, static_cast<float>(c.height));
  // Not under the continue button.
  const engine::Rect play = w.map->_continue->GetComponent<ui::RectTransform>()->ScreenBounds();
  EXPECT_GT(onScreen.y, play.y + play.height);
  EXPECT_GE(w.scroller->scroll(), 0);
  EXPECT_LE(w.scroller->scroll(), w.scroller->maxScroll());
}

INSTANTIATE_TEST_SUITE_P(
    ProgressAndScreens, MapView,
    testing::Values(ViewCase{"FirstLevel", 0, 1080, 1920, 0}, ViewCase{"Seventh", 7, 1080, 1920, 7},
                    ViewCase{"MiddleOfTheMap", 31, 1080, 1920, 31}, ViewCase{"LastButton", 59, 1080, 1920, 59},
                    // Past the first page the map shows the page of the player's level (361 to 420).
                    ViewCase{"LaterPage", 400, 1080, 1920, 40}, ViewCase{"TallPhone", 23, 1080, 2400, 23},
                    ViewCase{"SmallPhone", 44, 720, 1280, 44}, ViewCase{"Tablet", 12, 1536, 2048, 12}),
    CaseName{});

class MapDrag : public testing::Test {
 protected:
  void SetUp() override {
    w.OpenMap(20);
    w.SettleMap();
    start = w.scroller->scroll();
  }
  // Drags from `from` by `by` screen pixels in `frames` even steps.
  void Drag(glm::vec2 from, glm::vec2 by, int frames, bool release = true) {
    w.Press(from);
    for (int i = 1; i <= frames; ++i) w.Move(from + by * (static_cast<float>(i) / frames));
    if (release) w.Release(from + by);
  }
  MapWorld w;
  float start = 0;
  const glm::vec2 middle{540, 1000};
};

TEST_F(MapDrag, MapFollowsTheFingerOneForOne) {
  const glm::vec2 buttonBefore = w.RectOf(20).ScreenPivot();
  Drag(middle, {40, -300}, 10, /*release=*/false);
  // Pulling the map down shows more of the road ahead.
  EXPECT_NEAR(w.scroller->scroll(), start + 300, 0.5f);
  EXPECT_NEAR(w.RectOf(20).ScreenPivot().y, buttonBefore.y - 300, 0.5f);
  EXPECT_NEAR(w.RectOf(20).ScreenPivot().x, buttonBefore.x, 0.01f);  // up and down only
  // Held still: no glide after letting go.
  w.Frames(20);
  w.Release(middle + glm::vec2{40, -300});
  const float held = w.scroller->scroll();
  w.Frames(30);
  EXPECT_NEAR(w.scroller->scroll(), held, 1.f);
}

TEST_F(MapDrag, AFlickGlidesOnAndSlowsToAStop) {
  Drag(middle, {0, 240}, 4, /*release=*/false);
  EXPECT_NEAR(w.scroller->scroll(), start - 240, 0.5f);
  w.Release(middle + glm::vec2{0, 240});
  const float released = w.scroller->scroll();
  EXPECT_LT(w.scroller->velocity(), 0);
  w.Frames(10);
  const float early = w.scroller->scroll();
  EXPECT_LT(early, released - 20);  // it kept going the same way
  w.Frames(120);
  const float late = w.scroller->scroll();
  EXPECT_EQ(w.scroller->velocity(), 0);
  w.Frames(10);
  EXPECT_EQ(w.scroller->scroll(), late);
  // A little inertia, not a second flick's worth.
  EXPECT_LT(released - late, 1000);
}

TEST_F(MapDrag, NeverScrollsPastEitherEnd) {
  Drag(middle, {0, 1800}, 3);
  w.Frames(60);
  EXPECT_EQ(w.scroller->scroll(), 0);
  EXPECT_NEAR(w.RectOf(0).ScreenPivot().y, map_path::kFirstButtonY, 0.5f);  // the map's bottom on the screen's

  for (int i = 0; i < 8; ++i) Drag({200, 1750}, {0, -1650}, 3);
  w.Frames(60);
  EXPECT_EQ(w.scroller->scroll(), w.scroller->maxScroll());
  const engine::Rect content = w.scroller->content->ScreenBounds();
  EXPECT_NEAR(content.y + content.height, 1920, 0.5f);
}

// PLAY covers the bottom of the map: a drag from it scrolls like one from the map.
TEST_F(MapDrag, DragStartedOnTheContinueButtonScrollsAndDoesNotPlay) {
  const glm::vec2 play = w.map->_continue->GetComponent<ui::RectTransform>()->ScreenPivot();
  Drag(play, {0, 400}, 5);
  w.Frames(30);
  EXPECT_NE(w.scroller->scroll(), start);
  EXPECT_EQ(w.gameLoads, 0);
}

}  // namespace
