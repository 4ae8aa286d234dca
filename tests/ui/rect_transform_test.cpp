/*
 * Checks how elements turn anchors, pivot, position and size into rects on the canvas and on the
 * screen. It starts with the canvas scale alone, then places single elements on two screen sizes,
 * and goes on to parents with children, scaling, rotation and hit tests. Bounds are read right
 * after a property changes, with no frame in between; only a changed safe area needs a frame to
 * take effect. Canvas units become screen pixels through the canvas's scale factor, which is 1 on
 * the 1080x1920 reference screen.
 */
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/ui/canvas.h"
#include "engine/ui/safe_area.h"
#include "engine/ui/ui_event_system.h"
#include "ui_test_support.h"

namespace {

using engine::Rect;
using ui_test::CaseName;
using ui_test::ExpectRectNear;
namespace ui = engine::ui;

struct ScaleCase {
  const char* name;
  glm::vec2 screen;
  float match;
  float expected;
};

class CanvasScale : public testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScale, BlendsWidthAndHeightInLogSpace) {
  const ScaleCase& c = GetParam();
  EXPECT_NEAR(ui::CanvasScaleFor(c.screen, ui::Canvas::kReferenceResolution, c.match), c.expected, 1e-4f);
}

// On 1080x2400 the width ratio is 1 and the height ratio 1.25. Match 0 takes the first, match 1
// the second, and 0.5 their geometric mean, sqrt(1.25) = 1.118034. For 2160x960 the ratios are 2
// and 0.5, which blend to 1 where a plain average would give 1.25.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasScale,
                         testing::Values(ScaleCase{"reference", {1080, 1920}, 0.5f, 1.f},
                                         ScaleCase{"smaller_same_shape", {720, 1280}, 0.5f, 2.f / 3.f},
                                         ScaleCase{"tall_match_width", {1080, 2400}, 0.f, 1.f},
                                         ScaleCase{"tall_match_height", {1080, 2400}, 1.f, 1.25f},
                                         ScaleCase{"tall_blend", {1080, 2400}, 0.5f, 1.118034f},
                                         // Twice as wide, half as tall: the logs cancel where an average would not.
                                         ScaleCase{"wide_short_blend", {2160, 960}, 0.5f, 1.f},
                                         ScaleCase{"match_out_of_range_clamps", {1080, 2400}, 3.f, 1.25f}),
                         CaseName{});

// The size is the parent's span between the anchors plus sizeDelta. The pivot point sits at the
// same fraction of that span, moved by anchoredPosition. For "pivot_off_centre_stretch" the width
// is 1080 - 200 = 880, the pivot is at 0.25 x 1080 - 40 = 230, and so the left edge is at 230 -
// 0.25 x 880 = 10.
struct RectCase {
  const char* name;
  glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect canvasRect;  // expected, on the 1080x1920 reference canvas
};

// Every case runs on the reference screen and on a 720x1280 one, where the
// canvas keeps its size and the pixels shrink to two thirds.
class RectPlacement : public testing::TestWithParam<RectCase> {};

TEST_P(RectPlacement, LandsWhereItsAnchorsAndPivotSay) {
  const RectCase& c = GetParam();
  for (const glm::ivec2 screen : {glm::ivec2{1080, 1920}, glm::ivec2{720, 1280}}) {
    SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
    ui_test::UiWorld w(screen.x, screen.y);
    ui::Canvas& canvas = ui::CreateCanvas(w.world, "Canvas");
    ui::RectTransform& rt = ui::CreateElement("E", canvas.rectTransform());
    rt.SetAnchors(c.anchorMin, c.anchorMax);
    rt.pivot = c.pivot;
    rt.anchoredPosition = c.anchoredPosition;
    rt.sizeDelta = c.sizeDelta;
    // Both screens have the reference shape, so the width ratio alone gives the scale whatever the
    // canvas's match setting.
    const float s = static_cast<float>(screen.x) / 1080.f;
    ExpectRectNear(rt.CanvasBounds(), c.canvasRect);
    const Rect& e = c.canvasRect;
    ExpectRectNear(rt.ScreenBounds(), Rect{e.x * s, e.y * s, e.width * s, e.height * s});
    EXPECT_TRUE(rt.ContainsScreenPoint(glm::vec2(e.x + e.width / 2, e.y + e.height / 2) * s));
    // One canvas unit left of the edge, scaled like the rest, so the miss is tested close to the
    // border on both screens.
    EXPECT_FALSE(rt.ContainsScreenPoint(glm::vec2(e.x - 1, e.y + e.height / 2) * s));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, RectPlacement,
    testing::Values(
        RectCase{"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {440, 910, 200, 100}},
        RectCase{"top_right_corner", {1, 1}, {1, 1}, {1, 1}, {-20, -30}, {100, 50}, {960, 1840, 100, 50}},
        RectCase{"bottom_left_pivot_centre", {0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, {100, 60}, {50, 70, 100, 60}},
        RectCase{"full_stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1080, 1920}},
        RectCase{"bottom_bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 50}, {-100, 200}, {50, 50, 980, 200}},
        RectCase{"left_column_half_height", {0, 0.25f}, {0, 0.75f}, {0, 0.5f}, {10, 0}, {300, 0}, {10, 480, 300, 960}},
        RectCase{
            "pivot_off_centre_stretch", {0, 0}, {1, 1}, {0.25f, 1}, {-40, 20}, {-200, -100}, {10, 120, 880, 1820}}),
    CaseName{});

class RectTransformTest : public testing::Test {
 protected:
  // The world comes first because the canvas is created in it.
  ui_test::UiWorld w;
  ui::Canvas& canvas = ui::CreateCanvas(w.world, "Canvas");
};

TEST_F(RectTransformTest, StretchInsetsEachEdgeWhateverThePivot) {
  ui::RectTransform& rt = ui::CreateElement("Panel", canvas.rectTransform());
  for (const glm::vec2 pivot : {glm::vec2{0.5f, 0.5f}, glm::vec2{0, 1}, glm::vec2{0.8f, 0.1f}}) {
    rt.pivot = pivot;
    // The arguments are insets from left, bottom, right and top: the width is 1080 - 10 - 30 =
    // 1040 and the height 1920 - 20 - 40 = 1860. Stretch has to work the current pivot into the
    // position, or the rect would shift from one pass to the next.
    rt.Stretch(10, 20, 30, 40);
    ExpectRectNear(rt.CanvasBounds(), Rect{10, 20, 1040, 1860});
  }
}

TEST_F(RectTransformTest, ChildRectsFollowTheParentRect) {
  ui::RectTransform& parent = w.Element("Parent", canvas.rectTransform(), {0, 0}, {0, 0}, {400, 400});
  parent.pivot = {0, 0};
  parent.anchoredPosition = {100, 100};
  ui::RectTransform& child = ui::CreateElement("Child", parent);
  child.SetAnchors({0.5f, 0.5f}, {1, 1});
  child.sizeDelta = {0, 0};
  // The anchors span the parent's upper right quarter. The parent covers 100 to 500 both ways, so
  // the child starts at 300 and is 200 wide and high.
  ExpectRectNear(child.CanvasBounds(), Rect{300, 300, 200, 200});

  parent.sizeDelta = {800, 200};  // the stretched child follows a resize
  ExpectRectNear(child.CanvasBounds(), Rect{500, 200, 400, 100});

  // The anchors already span 400 x 100 here, so reaching 50 x 50 takes a sizeDelta of (-350, -50)
  // rather than (50, 50).
  child.SetSize({50, 50});  // whatever the anchors span
  EXPECT_NEAR(child.size().x, 50, 1e-3f);
  EXPECT_NEAR(child.size().y, 50, 1e-3f);
}

TEST_F(RectTransformTest, TransformScaleAndRotationTurnAboutThePivot) {
  ui::RectTransform& parent = w.Element("Parent", canvas.rectTransform(), {0.5f, 0.5f}, {0, 0}, {200, 100});
  ui::RectTransform& child = w.Element("Child", parent, {1, 1}, {0, 0}, {20, 20});
  parent.transform().SetLocalScale({2, 2, 1});
  // Centre stays; the parent doubles, and the child (at its top-right corner) moves out with it.
  ExpectRectNear(parent.CanvasBounds(), Rect{340, 860, 400, 200});
  // The child's pivot sits on the parent's corner, (100, 50) from the centre at (540, 960).
  // Doubled, that is (740, 1060), and the child's own 20 x 20 becomes 40 x 40 around it.
  ExpectRectNear(child.CanvasBounds(), Rect{720, 1040, 40, 40});

  parent.transform().SetLocalScale({1, 1, 1});
  parent.transform().SetLocalEulerAngles({0, 0, 90});
  // Turned a quarter: now 100 wide and 200 tall about the screen centre.
  ExpectRectNear(parent.CanvasBounds(), Rect{490, 860, 100, 200}, 0.05f);
  EXPECT_TRUE(parent.ContainsScreenPoint({540, 1040}));
  EXPECT_FALSE(parent.ContainsScreenPoint({620, 960}));  // inside the unturned rect only
  // The point is 80 above the pivot on screen. Undoing the counter-clockwise quarter turn maps
  // that offset to 80 along the element's own x axis.
  const glm::vec2 local = parent.ScreenToLocal({540, 1040});
  EXPECT_NEAR(local.x, 80, 0.05f);
  EXPECT_NEAR(local.y, 0, 0.05f);
}

TEST_F(RectTransformTest, AZeroScaledElementContainsNothing) {
  ui::RectTransform& rt = w.Element("Popup", canvas.rectTransform(), {0.5f, 0.5f}, {0, 0}, {300, 300});
  rt.transform().SetLocalScale({0, 0, 1});
  // The point is the element's own pivot, the one place it still occupies when collapsed. A zero
  // scale cannot be inverted, so the answer must not come from a division by it.
  EXPECT_FALSE(rt.ContainsScreenPoint({540, 960}));
}

TEST_F(RectTransformTest, CornersRunBottomLeftTopLeftTopRightBottomRight) {
  ui::RectTransform& rt = w.Element("E", canvas.rectTransform(), {0, 0}, {150, 250}, {100, 100});
  const auto c = rt.GetScreenCorners();
  EXPECT_EQ(c[0], glm::vec2(100, 200));
  EXPECT_EQ(c[1], glm::vec2(100, 300));
  EXPECT_EQ(c[2], glm::vec2(200, 300));
  EXPECT_EQ(c[3], glm::vec2(200, 200));
  EXPECT_EQ(rt.ScreenPivot(), glm::vec2(150, 250));
}

TEST(CanvasShape, ATallScreenKeepsEdgeAnchoredElementsOnTheEdges) {
  ui_test::UiWorld w(1080, 2400);
  ui::Canvas& canvas = ui::CreateCanvas(w.world, "Canvas");
  // The expected pixels are derived from the factor the canvas reports, so the checks hold
  // whichever way it blends width and height.
  const float s = canvas.scaleFactor();
  EXPECT_NEAR(canvas.size().x * s, 1080, 0.01f);
  EXPECT_NEAR(canvas.size().y * s, 2400, 0.01f);
  ui::RectTransform& corner = w.Element("Corner", canvas.rectTransform(), {1, 1}, {0, 0}, {100, 50});
  corner.pivot = {1, 1};
  corner.anchoredPosition = {-20, -30};
  const auto c = corner.GetScreenCorners();
  EXPECT_NEAR(c[2].x, 1080 - 20 * s, 0.01f);
  EXPECT_NEAR(c[2].y, 2400 - 30 * s, 0.01f);
  // The left edge is the 20 unit margin plus the 100 unit width in from the right, both scaled.
  EXPECT_NEAR(c[0].x, 1080 - 120 * s, 0.01f);
}

TEST(SafeAreaFit, FitsTheSafeAreaAndFollowsItWhenItChanges) {
  ui_test::UiWorld w(1080, 2400);
  w.world.screen().safeArea = Rect{0, 90, 1080, 2220};  // a notch on top, a gesture bar below
  ui::Canvas& canvas = ui::CreateCanvas(w.world, "Canvas");
  ui::RectTransform& safe = ui::CreateElement("Safe", canvas.rectTransform());
  safe.gameObject().AddComponent<ui::SafeArea>();
  // No frame has run yet, so the fit must already happen when the component is added.
  ExpectRectNear(safe.ScreenBounds(), Rect{0, 90, 1080, 2220});

  ui::RectTransform& topBar = w.Element("TopBar", safe, {0.5f, 1}, {0, 0}, {400, 100});
  topBar.pivot = {0.5f, 1};
  // The bar hangs from the top of the safe area, 90 + 2220 = 2310, not from the screen's 2400.
  EXPECT_NEAR(topBar.ScreenBounds().y + topBar.ScreenBounds().height, 2310, 0.01f);

  w.world.screen().safeArea = Rect{40, 0, 1000, 2300};
  // The component notices the new area during a frame, and the child bar then follows through its
  // anchors.
  w.Idle(1);
  ExpectRectNear(safe.ScreenBounds(), Rect{40, 0, 1000, 2300});
  EXPECT_NEAR(topBar.ScreenBounds().y + topBar.ScreenBounds().height, 2300, 0.01f);
}

}  // namespace
