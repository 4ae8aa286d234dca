/*
 * Checks the triangle meshes that images are drawn from, by area, outer edges, vertex positions
 * and texture coordinates. The first tests call the free builder functions directly with a rect, a
 * sprite's texture range and a fill or border setting. The fixture at the end goes through an
 * Image component instead, where the sprite's rect, density and borders decide what reaches the
 * mesh. Positions have y running up while texture v runs down, so the bottom of a rect carries the
 * larger v. Several tests read vertices by index and so depend on four vertices per cell, starting
 * at the bottom-left with the top-right at offset 2.
 */
#include "engine/ui/ui_mesh.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "ui_test_support.h"

namespace {

using engine::Color;
using engine::Rect;
using ui_test::CaseName;
namespace ui = engine::ui;

// Spans x 100 to 500 and y 50 to 130. It is off the origin and far from square, so a builder that
// ignored the rect's position or assumed equal sides would fail.
const Rect kBar{100, 50, 400, 80};
const ui::SpriteUv kWholeTexture{};

// Starts from a huge value, so an empty mesh yields 1e9 and fails a position check instead of
// passing as 0.
float MinX(const ui::UiMesh& m) {
  float x = 1e9f;
  for (const auto& v : m.vertices) x = std::min(x, v.position.x);
  return x;
}
float MaxX(const ui::UiMesh& m) {
  float x = -1e9f;
  for (const auto& v : m.vertices) x = std::max(x, v.position.x);
  return x;
}

TEST(HorizontalFill, HalfCoversTheHalfOnTheOriginSideWithMatchingUvs) {
  const ui::UiMesh left = ui::BuildHorizontalFill(kBar, kWholeTexture, 0.5f, false, Color::White());
  EXPECT_NEAR(left.Area(), kBar.width * kBar.height / 2, 1e-2f);
  EXPECT_NEAR(MinX(left), 100, 1e-3f);
  EXPECT_NEAR(MaxX(left), 300, 1e-3f);
  // The texture has to be cropped, not squeezed: the cut edge at x = 300 must carry u = (300 -
  // 100) / 400 = 0.5, not 1.
  for (const auto& v : left.vertices) EXPECT_NEAR(v.uv.x, (v.position.x - 100) / 400, 1e-5f);

  const ui::UiMesh right = ui::BuildHorizontalFill(kBar, kWholeTexture, 0.5f, true, Color::White());
  EXPECT_NEAR(right.Area(), kBar.width * kBar.height / 2, 1e-2f);
  EXPECT_NEAR(MinX(right), 300, 1e-3f);
  EXPECT_NEAR(MaxX(right), 500, 1e-3f);
}

TEST(HorizontalFill, AmountsOutsideZeroToOneClamp) {
  // A negative amount clamps to 0 and must give no geometry at all, while 1.7 clamps to 1 and
  // gives the full 400 x 80.
  EXPECT_TRUE(ui::BuildHorizontalFill(kBar, kWholeTexture, -0.3f, false, Color::White()).empty());
  EXPECT_NEAR(ui::BuildHorizontalFill(kBar, kWholeTexture, 1.7f, false, Color::White()).Area(),
              kBar.width * kBar.height, 1e-2f);
}

struct RadialCase {
  const char* name;
  float amount;
  float areaFraction;
};

class RadialFill : public testing::TestWithParam<RadialCase> {};

// At every eighth of a turn the pie meets a corner or an edge's middle, so
// the covered share equals the amount on any rect shape.
TEST_P(RadialFill, CoversItsShareOfTheRect) {
  const RadialCase& c = GetParam();
  for (const Rect r : {Rect{0, 0, 200, 200}, kBar}) {
    for (const bool clockwise : {true, false}) {
      const ui::UiMesh m = ui::BuildRadial360(r, kWholeTexture, c.amount, clockwise, Color::White());
      // The sweep must follow the rect's shape. For an eighth of kBar the share is 400 x 80 / 8 =
      // 4000, reached by a cut through the corner; a true 45 degree cut would cover only 40 x 40 /
      // 2 = 800. The tolerance grows with the area because the float error does too.
      EXPECT_NEAR(m.Area(), r.width * r.height * c.areaFraction, r.width * r.height * 1e-5f);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Amounts, RadialFill,
                         testing::Values(RadialCase{"none", 0.f, 0.f}, RadialCase{"eighth", 0.125f, 0.125f},
                                         RadialCase{"quarter", 0.25f, 0.25f}, RadialCase{"half", 0.5f, 0.5f},
                                         RadialCase{"five_eighths", 0.625f, 0.625f},
                                         RadialCase{"three_quarters", 0.75f, 0.75f}, RadialCase{"full", 1.f, 1.f}),
                         CaseName{});

TEST(RadialFill, AQuarterStartsAtTheTopAndTurnsClockwiseIntoTheTopRight) {
  const Rect square{0, 0, 200, 200};
  const ui::UiMesh cw = ui::BuildRadial360(square, kWholeTexture, 0.25f, true, Color::White());
  for (const auto& v : cw.vertices) {
    // The middle of the square is (100, 100) and y runs up, so the top-right quarter has both
    // coordinates at 100 or more.
    EXPECT_GE(v.position.x, 100 - 1e-3f);
    EXPECT_GE(v.position.y, 100 - 1e-3f);
    EXPECT_NEAR(v.uv.x, v.position.x / 200, 1e-5f);
    EXPECT_NEAR(v.uv.y, 1 - v.position.y / 200, 1e-5f);  // texture v runs down
  }
  const ui::UiMesh ccw = ui::BuildRadial360(square, kWholeTexture, 0.25f, false, Color::White());
  for (const auto& v : ccw.vertices) {
    EXPECT_LE(v.position.x, 100 + 1e-3f);
    EXPECT_GE(v.position.y, 100 - 1e-3f);
  }
  // Past a quarter the sweep reaches below the middle on the right only.
  const ui::UiMesh third = ui::BuildRadial360(square, kWholeTexture, 0.3f, true, Color::White());
  float lowest = 1e9f;
  for (const auto& v : third.vertices) lowest = std::min(lowest, v.position.y);
  EXPECT_LT(lowest, 100);
  EXPECT_GE(MinX(third), 100 - 1e-3f);
}

TEST(SlicedMesh, CornersKeepTheirSizeAndTheMiddleStretches) {
  const Rect panel{0, 0, 600, 300};
  const ui::Insets border{64, 64, 64, 64};
  const ui::Insets fraction{0.25f, 0.25f, 0.25f, 0.25f};
  const ui::UiMesh m = ui::BuildSliced(panel, kWholeTexture, border, fraction, true, Color::White());
  // Nine cells of two triangles, six indices per cell. The index count shows the grid is complete
  // before single vertices are read.
  ASSERT_EQ(m.indices.size(), 9u * 6u);
  EXPECT_NEAR(m.Area(), 600 * 300, 1e-1f);
  // The first cell is the bottom-left corner: 64 x 64, a quarter of the texture each way.
  EXPECT_EQ(m.vertices[2].position, glm::vec2(64, 64));
  EXPECT_NEAR(m.vertices[2].uv.x, 0.25f, 1e-6f);
  EXPECT_NEAR(m.vertices[2].uv.y, 0.75f, 1e-6f);

  const ui::UiMesh frame = ui::BuildSliced(panel, kWholeTexture, border, fraction, false, Color::White());
  // Without the centre the mesh loses the middle cell, 472 x 172, which leaves 180000 - 81184 =
  // 98816.
  EXPECT_NEAR(frame.Area(), 600 * 300 - (600 - 128) * (300 - 128), 1e-1f);
}

TEST(SlicedMesh, BordersWiderThanTheRectShrinkToFit) {
  // A pill shorter than its two round ends: the ends meet, nothing is drawn twice.
  const Rect pill{0, 0, 100, 168};
  // The first and third border entries are the horizontal ones. Together they ask for 168 in a
  // width of 100, so both shrink by 100 / 168 to 50 and the middle column has no width left.
  const ui::UiMesh m = ui::BuildSliced(pill, kWholeTexture, {84, 0, 84, 0}, {0.35f, 0, 0.35f, 0}, true, Color::White());
  EXPECT_NEAR(m.Area(), 100 * 168, 1e-1f);
  EXPECT_NEAR(MaxX(m), 100, 1e-3f);
  for (const auto& v : m.vertices) EXPECT_TRUE(v.position.x == 0 || v.position.x == 50 || v.position.x == 100);
}

TEST(FitAspect, FitsInsideAndSitsByThePivot) {
  // A 2:1 shape in 400 x 400 becomes 400 x 200, leaving 200 spare in height; the pivot's 0.5 puts
  // half of that below. In the last case a pivot of 1 puts the whole spare 200 on the left.
  ui_test::ExpectRectNear(ui::FitAspect({0, 0, 400, 400}, 2.f, {0.5f, 0.5f}), Rect{0, 100, 400, 200});
  ui_test::ExpectRectNear(ui::FitAspect({0, 0, 400, 400}, 0.5f, {0, 0}), Rect{0, 0, 200, 400});
  ui_test::ExpectRectNear(ui::FitAspect({0, 0, 400, 400}, 0.5f, {1, 1}), Rect{200, 0, 200, 400});
}

class ImageMesh : public testing::Test {
 protected:
  // Members are built in declaration order: the world has to exist before the canvas, the canvas
  // before the image, and the texture before the sprite that reads it.
  ui_test::UiWorld w;
  ui::Canvas& canvas = ui::CreateCanvas(w.world, "Canvas");
  ui::Image& image =
      *w.Element("Image", canvas.rectTransform(), {0, 0}, {0, 0}, {100, 100}).gameObject().AddComponent<ui::Image>();
  // A 256 x 128 texture whose sprite is its right half, rasterised at twice
  // the reference size (2 texture pixels per canvas unit).
  std::shared_ptr<engine::Texture> texture = engine::Texture::Create(256, 128);
  std::shared_ptr<engine::Sprite> sprite = [this] {
    auto s = std::make_shared<engine::Sprite>();
    s->texture = texture;
    s->rect = Rect{128, 0, 128, 128};
    s->pixelsPerUnit = 2;
    s->border = {32, 32, 32, 32};
    return s;
  }();
};

TEST_F(ImageMesh, TheSpriteRectPicksTheUvsAndItsWorldSizeTheNativeSize) {
  image.sprite = sprite;
  EXPECT_EQ(image.NativeSize(), glm::vec2(64, 64));  // 128 texture pixels at 2 per unit
  image.SetNativeSize();
  EXPECT_EQ(image.rectTransform().size(), glm::vec2(64, 64));
  const ui::UiMesh m = image.BuildMesh({0, 0, 64, 64}, Color::White());
  ASSERT_EQ(m.vertices.size(), 4u);
  // The sprite starts at pixel 128 of 256, so u runs from 0.5 to 1; it has the texture's full
  // height, so v runs from 1 at the bottom to 0 at the top.
  EXPECT_EQ(m.vertices[0].uv, glm::vec2(0.5f, 1.f));  // bottom-left
  EXPECT_EQ(m.vertices[2].uv, glm::vec2(1.f, 0.f));   // top-right
}

TEST_F(ImageMesh, SlicedBordersScaleWithTheSpriteDensityAndTheMultiplier) {
  image.sprite = sprite;
  image.type = ui::ImageType::Sliced;
  const Rect panel{0, 0, 300, 200};
  // 32 texture pixels at 2 per unit are 16 canvas units.
  EXPECT_EQ(image.BuildMesh(panel, Color::White()).vertices[2].position, glm::vec2(16, 16));
  // The multiplier divides the border on top of the sprite's density: 32 / (2 x 2) = 8.
  image.pixelsPerUnitMultiplier = 2;
  EXPECT_EQ(image.BuildMesh(panel, Color::White()).vertices[2].position, glm::vec2(8, 8));
  image.borderOverride = glm::vec4(32, 0, 16, 0);  // canvas units
  image.pixelsPerUnitMultiplier = 1;
  const ui::UiMesh m = image.BuildMesh(panel, Color::White());
  // The override replaces the sprite's own 32 pixel borders. Its zero entries leave the top and
  // bottom rows without height, and such cells must be left out, so three columns remain.
  ASSERT_EQ(m.indices.size(), 3u * 6u);  // no top or bottom rows
  EXPECT_EQ(m.vertices[2].position, glm::vec2(32, 200));
  EXPECT_NEAR(m.vertices[2].uv.x, 0.5f + 0.5f * 0.5f, 1e-6f);  // half the 64-unit sprite, in the right half
  // With four vertices per cell, vertex 8 is the bottom-left of the third column, at 300 - 16 =
  // 284, and vertex 4 that of the middle one.
  EXPECT_EQ(m.vertices[8].position, glm::vec2(284, 0));        // the right column starts 16 in
  EXPECT_EQ(m.vertices[4].position, glm::vec2(32, 0));
}

TEST_F(ImageMesh, FilledAndAspectCombine) {
  image.sprite = sprite;
  image.type = ui::ImageType::Filled;
  image.preserveAspect = true;
  image.fillAmount = 0.5f;
  // The square sprite fits a 400 x 200 rect as 200 x 200 in the middle; half of that shows.
  const ui::UiMesh m = image.BuildMesh({0, 0, 400, 200}, Color::White());
  // The fitted square spans x 100 to 300, and the horizontal fill keeps its left half, up to 200.
  // Filling before fitting would give other edges.
  EXPECT_NEAR(m.Area(), 100 * 200, 1e-2f);
  EXPECT_NEAR(MinX(m), 100, 1e-3f);
  EXPECT_NEAR(MaxX(m), 200, 1e-3f);
  image.fillMethod = ui::FillMethod::Radial360;
  EXPECT_NEAR(image.BuildMesh({0, 0, 400, 200}, Color::White()).Area(), 200 * 200 * 0.5f, 1e-2f);
}

}  // namespace
