/*
 * Checks the level map from the stored progress to the picture on screen. Each test opens the map
 * with a stored count and steps frames, either up to a given moment or until the map has settled.
 * From the count follow the page shown, the look of each button and the place of the arrow and
 * glow, while the time since the start decides which buttons have popped in. The last test
 * compares whole draw lists to show that the animations end.
 */
#include "game/map/level_map.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/render_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/map/level_button_animator.h"
#include "game/map/map_art.h"
#include "map_test_support.h"

namespace {

namespace ui = engine::ui;
using map_test::CaseName;
using map_test::MapWorld;

enum class Look { Done, Current, ToCome };

// The map's pictures, to tell the looks apart.
struct Looks {
  // Looks are told apart by comparing sprites themselves, so this relies on map_art handing out
  // the same sprite on each call.
  engine::SpritePtr done = map_art::DoneNode();
  engine::SpritePtr head = map_art::Head();
  engine::SpritePtr locked = map_art::LockedNode();

  Look Of(const MapWorld& w, int index) const {
    const auto& sprite = w.Button(index).GetComponent<ui::Image>()->sprite;
    if (sprite == done) return Look::Done;
    if (sprite == head) return Look::Current;
    // A picture that is none of the three fails the test here, and the function still returns a
    // look so that the loop can go on.
    EXPECT_EQ(sprite, locked) << "button " << index;
    return Look::ToCome;
  }
};

ui::Text& NumberOf(const MapWorld& w, int index) {
  return *w.Button(index).gameObject().GetComponentInChildren<ui::Text>(true);
}

// A page holds 60 levels. A stored 250 has 240 levels on earlier pages, so first is 240, buttons 0
// to 9 are done and button 10 is current.
struct ProgressCase {
  const char* name;
  int stored;     // "multi_level"
  int done;       // buttons in the finished look
  int current;    // the button with the head, or -1
  int first = 0;  // levels before the page shown
};

class MapProgress : public testing::TestWithParam<ProgressCase> {
 protected:
  MapWorld w;
};

TEST_P(MapProgress, FinishedLevelsCurrentLevelAndLevelsToCome) {
  const ProgressCase& c = GetParam();
  w.OpenMap(c.stored);
  // Sizes and looks are compared once the opening is over.
  w.SettleMap();
  ASSERT_GE(w.ButtonCount(), 60);
  const Looks looks;
  for (int i = 0; i < w.ButtonCount(); ++i) {
    SCOPED_TRACE("button " + std::to_string(i));
    // The finished look is tested first, so the current button is the one just after the last
    // finished one.
    const Look expected = i < c.done ? Look::Done : i == c.current ? Look::Current : Look::ToCome;
    EXPECT_EQ(looks.Of(w, i), expected);
    const ui::Text& number = NumberOf(w, i);
    // Numbers run on across pages: with 240 levels before the page, button 10 reads 240 + 10 + 1 =
    // 251.
    EXPECT_EQ(number.text, std::to_string(c.first + i + 1));
    // Only the head hides its number.
    EXPECT_EQ(number.enabled(), expected != Look::Current);
    const glm::vec2 size = w.RectOf(i).sizeDelta;
    const glm::vec2 expectedSize = expected == Look::Done      ? map_art::kDoneSize
                                   : expected == Look::Current ? map_art::kHeadSize
                                                               : map_art::kLockedSize;
    EXPECT_EQ(size, expectedSize);
    // The pop flag marks the button that keeps breathing, so just the head may have it.
    EXPECT_EQ(w.Button(i).GetComponent<LevelButtonAnimator>()->GetBool(LevelButtonAnimator::kPop),
              expected == Look::Current);
  }
  EXPECT_EQ(w.Arrow().activeSelf(), c.current >= 0);
  EXPECT_EQ(w.map->_currentGlow->activeSelf(), c.current >= 0);
  EXPECT_EQ(w.map->CurrentButton(), c.current >= 0 ? &w.Button(c.current) : nullptr);
}

// The cases sit on both sides of the page edge: 59 makes the last button of the first page
// current, 60 opens the second page with nothing done. A negative count is treated as 0.
INSTANTIATE_TEST_SUITE_P(
    StoredLevel, MapProgress,
    testing::Values(ProgressCase{"FirstLevel", 0, 0, 0}, ProgressCase{"SeventhDone", 7, 7, 7},
                    ProgressCase{"LastButtonCurrent", 59, 59, 59},
                    // Level 61 and on: the next page, 61 to 120, with the player on its first button.
                    ProgressCase{"SixtyOneOpensTheNextPage", 60, 0, 0, 60},
                    ProgressCase{"FarBeyondTheFirstPage", 250, 10, 10, 240}, ProgressCase{"DamagedNegative", -4, 0, 0}),
    CaseName{});

struct ArrowCase {
  const char* name;
  int stored;
};

class MapArrow : public testing::TestWithParam<ArrowCase> {
 protected:
  MapWorld w;
};

// The arrow shows up exactly when the current button starts to pop in,
// stored / 60 seconds after the map starts, right over that button.
TEST_P(MapArrow, AppearsOverTheCurrentButtonAsItPops) {
  // The stored count doubles as the button index, which holds because the cases stay on the first
  // page, below 60.
  const int level = GetParam().stored;
  w.OpenMap(level);
  w.Frame();  // the map starts: every button is hidden and waits its turn
  const double started = w.world->time().time();
  const auto elapsed = [&] { return w.world->time().time() - started; };
  ui::RectTransform& current = w.RectOf(level);
  // The small margin keeps rounding in the clock from adding a turn. For count 30 the loop runs
  // until 0.5 s; for count 0 it does not run at all, so the arrow must be there after the first
  // frame.
  while (elapsed() + 1e-6 < level / 60.0) {
    EXPECT_FALSE(w.Arrow().activeSelf()) << "at " << elapsed();
    EXPECT_FALSE(w.map->_currentGlow->activeSelf()) << "at " << elapsed();
    EXPECT_EQ(current.transform().localScale().x, 0) << "at " << elapsed();
    w.Frame();
  }
  // The animator is switched on when the button's turn comes, so its enabled flag tells that the
  // pop has begun.
  EXPECT_TRUE(current.GetComponent<LevelButtonAnimator>()->enabled());
  // The markers are compared with the button in screen positions, since they need not share a
  // parent with it.
  const glm::vec2 buttonAt = current.ScreenPivot();
  for (engine::GameObject* marker : {&w.Arrow(), w.map->_currentGlow.get()}) {
    EXPECT_TRUE(marker->activeSelf()) << marker->name();
    const glm::vec2 at = marker->GetComponent<ui::RectTransform>()->ScreenPivot();
    EXPECT_NEAR(at.x, buttonAt.x, 0.5f) << marker->name();
    EXPECT_NEAR(at.y, buttonAt.y, 0.5f) << marker->name();
  }
}

INSTANTIATE_TEST_SUITE_P(StoredLevel, MapArrow,
                         testing::Values(ArrowCase{"FirstLevelAtOnce", 0}, ArrowCase{"Seventh", 7},
                                         ArrowCase{"Thirtieth", 30}),
                         CaseName{});

TEST(MapOpening, ButtonsPopInOneAfterAnotherSixtyASecond) {
  MapWorld w;
  w.OpenMap(3);
  // -1 stands for a button that has not popped yet. One that never does keeps it and fails the
  // check after the loop.
  std::vector<double> poppedAt(static_cast<std::size_t>(w.ButtonCount()), -1);
  // Button 59 is due 59 / 60 s after button 0, so the loop has to run somewhat longer than one
  // second.
  for (int frame = 0; frame < 80; ++frame) {
    w.Frame();
    for (int i = 0; i < w.ButtonCount(); ++i) {
      const bool popping = w.Button(i).GetComponent<LevelButtonAnimator>()->enabled();
      double& at = poppedAt[static_cast<std::size_t>(i)];
      // Only the first frame in which the button is popping is kept; later frames leave the time
      // alone.
      if (popping && at < 0) at = w.world->time().time();
      if (!popping) {
        EXPECT_EQ(w.Button(i).transform().localScale().x, 0) << "button " << i;
      }
    }
  }
  for (int i = 0; i < w.ButtonCount(); ++i) {
    const double at = poppedAt[static_cast<std::size_t>(i)];
    ASSERT_GE(at, 0) << "button " << i << " never popped";
    // Its turn comes i / 60 s after the first button's, to the frame.
    EXPECT_NEAR(at - poppedAt[0], i / 60.0, 1.0 / 60 + 1e-6) << "button " << i;
    if (i > 0) {
      // Neighbours may start in the same frame, so equal times are allowed, but a later button may
      // not start before an earlier one.
      EXPECT_GE(at, poppedAt[static_cast<std::size_t>(i - 1)]) << "button " << i;
    }
  }
  w.SettleMap();
  for (int i = 0; i < w.ButtonCount(); ++i) {
    const float scale = w.Button(i).transform().localScale().x;
    // With 3 stored, button 3 is the current one and may be caught anywhere in its breath, so only
    // the lower end of its scale is fixed.
    if (i == 3) {
      EXPECT_GE(scale, 1 - 1e-4f);  // breathing
    } else {
      EXPECT_FLOAT_EQ(scale, 1) << "button " << i;
    }
  }
}

TEST(MapOpening, LevelPlateNamesTheLevelTheContinueButtonPlays) {
  MapWorld w;
  w.OpenMap(7);
  w.Frame();
  // The stored count is the index of the level to play, counted from 0, while the plate counts
  // from 1: 7 reads "LEVEL 8".
  EXPECT_EQ(w.map->Level, 7);
  EXPECT_EQ(w.map->_levelLabel->text, "LEVEL 8");
}

TEST(MapContinue, TappingPlayLoadsTheGameAndLeavesTheProgressAlone) {
  MapWorld w;
  w.OpenMap(7);
  w.SettleMap();
  const glm::vec2 play = w.map->_continue->GetComponent<ui::RectTransform>()->ScreenPivot();
  w.Tap(play);
  EXPECT_EQ(w.gameLoads, 1);
  EXPECT_EQ(w.world->activeSceneName(), Scenes::kParents);
  // Starting a level must not count as finishing it, so the stored 7 has to survive the scene
  // change.
  EXPECT_EQ(engine::Prefs::GetInt(LevelMap::kLevelKey), 7);
}

// After a drag that started on PLAY, the button plays on the next tap.
TEST(MapContinue, PlayTapsAgainAfterADragFromIt) {
  MapWorld w;
  w.OpenMap(40);
  w.SettleMap();
  const glm::vec2 play = w.map->_continue->GetComponent<ui::RectTransform>()->ScreenPivot();
  w.Press(play);
  // Ten moves of 40 take the finger 400 away from the button, and the release happens at the last
  // of these points.
  for (int i = 1; i <= 10; ++i) w.Move(play + glm::vec2(0, 40.f * static_cast<float>(i)));
  w.Release(play + glm::vec2(0, 400));
  w.Frames(2);
  EXPECT_EQ(w.gameLoads, 0) << "a drag is not a tap";
  // The button's position is asked for again, so the tap lands on it even if the drag has shifted
  // it.
  w.Tap(w.map->_continue->GetComponent<ui::RectTransform>()->ScreenPivot());
  EXPECT_EQ(w.gameLoads, 1);
}

TEST(MapContinue, TappingTheMapItselfDoesNotLeave) {
  MapWorld w;
  w.OpenMap(7);
  w.SettleMap();
  // Button 7 is the current level and button 6 a finished one; neither may start the game, which
  // is left to the play button.
  w.Tap(w.RectOf(7).ScreenPivot());
  w.Tap(w.RectOf(6).ScreenPivot());
  w.Frames(2);
  EXPECT_EQ(w.gameLoads, 0);
  EXPECT_EQ(w.world->activeSceneName(), Scenes::kSagaMap);
}

}  // namespace

// The map's nudges (the arrow, the glow, the current button, the Play
// button) play when it opens and then settle: an untouched map must come to
// a picture that does not change, or the window redraws it for ever.
TEST(MapAtRest, NudgesWhenItOpensThenComesToAStillPicture) {
  MapWorld w;
  w.OpenMap(5);
  w.SettleMap();
  engine::RenderSystem& render = engine::RenderSystem::Of(*w.world);
  const glm::ivec2 size{1080, 1920};
  engine::DrawList before, after;
  // Counts the frames whose draws differ from the frame just before. The reference picture is
  // built afresh on each call, so whatever happened between two calls is not counted.
  auto changedFrames = [&](int frames) {
    int changed = 0;
    render.BuildFrame(*w.world, before, size);
    for (int i = 0; i < frames; ++i) {
      w.Frame();
      render.BuildFrame(*w.world, after, size);
      if (!after.SameDrawsAs(before)) ++changed;
      // The newest picture becomes the reference for the next frame. A slow drift therefore counts
      // in every frame that it alters, and the old list is reused for the next build.
      std::swap(before, after);
    }
    return changed;
  };
  // More than half of the first 60 frames must change; without this check a map that never moved
  // would pass the one below.
  EXPECT_GT(changedFrames(60), 30) << "the map should nudge when it opens";
  // These 300 frames give the nudges time to die down and are not counted.
  w.Frames(5 * 60);
  // Over the next 600 frames not one may differ, so even a nudge that returns only now and then
  // within that span fails the test.
  EXPECT_EQ(changedFrames(10 * 60), 0) << "the map never comes to rest";
}
