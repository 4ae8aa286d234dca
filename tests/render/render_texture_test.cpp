// Painting canvases: pixels in and out, brushes, and the trip to the device.
#include <gtest/gtest.h>

#include "backend/sdl/software_target.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "tests/render/render_test_support.h"

using namespace engine;

namespace {

// Canvas y counts up while the texture's bytes start at the top row, so canvas (x, y) lies at byte
// ((height - 1 - y) * width + x) * 4. Both ends of that conversion are checked, through GetPixel
// and in the raw bytes.
TEST(RenderTexture, PixelsAreAddressedFromTheBottomLeft) {
  RenderTexture canvas(4, 3, Color::Clear());
  canvas.SetPixel(0, 0, Color::Hex(0xff0000));
  canvas.SetPixel(3, 2, Color::Hex(0x0000ff));
  canvas.SetPixel(9, 9, Color::White());  // outside: ignored
  EXPECT_EQ(canvas.GetPixel(0, 0), Color::Hex(0xff0000));
  // Reading outside the canvas is allowed as well and gives clear, not the white that was offered
  // there.
  EXPECT_EQ(canvas.GetPixel(9, 9), Color::Clear());
  // Image rows run from the top: (0, 0) is the last row's first pixel.
  const auto& px = canvas.texture()->pixels();
  // Row 2 of three, column 0: (2 * 4 + 0) * 4 = byte 32, the red channel.
  EXPECT_EQ(px[(2 * 4 + 0) * 4 + 0], 255);
  // Canvas (3, 2) is the top row's last pixel: (0 * 4 + 3) * 4 = 12, plus 2 for blue, so byte 14.
  EXPECT_EQ(px[(0 * 4 + 3) * 4 + 2], 255);
}

TEST(RenderTexture, StampBlendsABrushOverThePaint) {
  RenderTexture canvas(32, 32, Color::White());
  const RgbaImage brush = MakeRoundBrush(8, 1.0f);
  canvas.Stamp(brush, {16, 16}, {8, 8}, Color{1, 0, 0, 0.5f});
  const Color centre = canvas.GetPixel(16, 16);
  EXPECT_NEAR(centre.r, 1, 0.01);
  // Green mixes as 0 * 0.5 + 1 * 0.5 = 0.5, while red is 1 in both brush colour and paint and so
  // stays 1.
  EXPECT_NEAR(centre.g, 0.5, 0.02) << "half-strength red over white";
  EXPECT_NEAR(centre.a, 1, 0.01);
  EXPECT_EQ(canvas.GetPixel(16, 24), Color::White()) << "outside the brush";
  // Swapping x and y mirrors one pixel onto the other across the diagonal through the stamp's
  // centre, so a lopsided or shifted brush would make them differ.
  EXPECT_EQ(canvas.GetPixel(13, 19), canvas.GetPixel(19, 13)) << "the round brush is symmetric";
}

TEST(RenderTexture, CoverageCountsPaintedPixels) {
  RenderTexture canvas(10, 10, Color::Clear());
  EXPECT_FLOAT_EQ(canvas.CoveredFraction(), 0);
  canvas.StampLine(MakeRoundBrush(4, 1), {0, 5}, {10, 5}, {4, 4}, 1);
  const float stroke = canvas.CoveredFraction();
  // A band four pixels high across the ten-pixel canvas is about 40 of 100 pixels, a share of 0.4.
  // The loose bounds leave room for the brush's round edge.
  EXPECT_GT(stroke, 0.25f);
  EXPECT_LT(stroke, 0.5f);
  canvas.Fill(Color::Black());
  EXPECT_FLOAT_EQ(canvas.CoveredFraction(), 1);
}

// Paint done after a frame reaches the screen on the next one, and a canvas
// that does not change is not sent again.
TEST(RenderTexture, ChangesReachTheDeviceOnTheNextDraw) {
  SoftwareTarget target;
  ASSERT_TRUE(target.Init(8, 8));
  RenderTexture canvas(8, 8, Color::Hex(0x0000ff));
  TextureDraw draw;
  // The draw holds a bare pointer, so the canvas must outlive it. The same draw is used
  // throughout: new paint has to arrive through the same texture object.
  draw.texture = canvas.texture().get();
  draw.destination = Rect{0, 0, 8, 8};
  // Clearing to black first means that a draw which did nothing would read back black instead of
  // the previous frame's colour. Alpha is set to 1 by hand, so the comparisons rest on red, green
  // and blue.
  auto centre = [&] {
    target.device().Clear(Color::Black());
    target.device().DrawTexture(draw);
    std::vector<std::uint8_t> rgba;
    EXPECT_TRUE(target.device().ReadPixels(rgba));
    return Color{rgba[(4 * 8 + 4) * 4] / 255.f, rgba[(4 * 8 + 4) * 4 + 1] / 255.f, rgba[(4 * 8 + 4) * 4 + 2] / 255.f,
                 1};
  };
  EXPECT_EQ(centre(), Color::Hex(0x0000ff));
  // Kept to compare with the handle after the repaint.
  SDL_Texture* uploaded = target.device().Upload(*canvas.texture());
  const auto version = canvas.texture()->version();
  // Drawing alone must leave the version as it was, since a rising version is how changed pixels
  // are told from unchanged ones.
  centre();
  EXPECT_EQ(canvas.texture()->version(), version);
  canvas.Fill(Color::Hex(0x00ff00));
  EXPECT_EQ(centre(), Color::Hex(0x00ff00));
  EXPECT_EQ(target.device().Upload(*canvas.texture()), uploaded) << "updated in place, not remade";
}

// A stamp drawn unscaled: its rect's left edge is x - width / 2 and its top
// edge height - y - height / 2 (rows counted down), the halvings whole-number
// divisions, so an odd stamp's extra row lands below the point.
struct StampCase {
  const char* name;
  int stampSize;
  glm::ivec2 at;            // canvas pixels from the bottom-left
  // Given before clipping, so it may lie off the canvas, as (-2, 13) does.
  glm::ivec2 firstCovered;  // the stamp's bottom-left pixel on the canvas
};

class StampPixels : public testing::TestWithParam<StampCase> {};

TEST_P(StampPixels, LandsOnTheRectOfTheHalvedSize) {
  const StampCase& c = GetParam();
  // White paint makes the opaque black stamp countable by exact colour.
  RenderTexture canvas(16, 16, Color::White());
  RgbaImage stamp(c.stampSize, c.stampSize);
  for (std::size_t i = 0; i < stamp.pixels.size(); i += 4) stamp.pixels[i + 3] = 255;  // opaque black
  canvas.StampPixels(stamp, c.at.x, c.at.y);
  int covered = 0;
  // Beyond the 16-pixel canvas on both axes, so the first covered pixel found replaces it.
  glm::ivec2 lowest{99, 99};
  for (int x = 0; x < 16; ++x)
    for (int y = 0; y < 16; ++y)
      if (canvas.GetPixel(x, y) == Color::Black()) {
        ++covered;
        lowest = glm::min(lowest, glm::ivec2(x, y));
      }
  // Width and height of the overlap between stamp and canvas. For OverTheEdgeIsClipped that is
  // min(16, 2) - 0 = 2 by min(16, 17) - 13 = 3, so six pixels are expected.
  const int inside = std::min(16, c.firstCovered.x + c.stampSize) - std::max(0, c.firstCovered.x);
  const int high = std::min(16, c.firstCovered.y + c.stampSize) - std::max(0, c.firstCovered.y);
  EXPECT_EQ(covered, inside * high);
  EXPECT_EQ(lowest, glm::max(c.firstCovered, glm::ivec2(0)));
}

// The odd stamp traced: its left edge is 5 - 5 / 2 = 3 and its top row 16 - 5 - 5 / 2 = 9, so it
// fills rows 9 to 13 from the top. Row 13 is y = 15 - 13 = 2, one lower than symmetry would give.
INSTANTIATE_TEST_SUITE_P(Rects, StampPixels,
                         testing::Values(StampCase{"WholeCanvasAtItsCentre", 16, {8, 8}, {0, 0}},
                                         StampCase{"EvenStamp", 4, {5, 5}, {3, 3}},
                                         StampCase{"OddStampKeepsItsExtraRowBelow", 5, {5, 5}, {3, 2}},
                                         StampCase{"OverTheEdgeIsClipped", 4, {0, 15}, {-2, 13}}),
                         [](const auto& param) { return param.param.name; });

TEST(RenderTexture, AHalfTransparentStampBlendsOverOpaquePaint) {
  RenderTexture canvas(4, 4, Color::White());
  RgbaImage stamp(2, 2);
  // Alpha 128 of 255 is about 0.502, which leaves 0.498 of the white under black; hence the small
  // tolerance on 0.5.
  for (std::size_t i = 0; i < stamp.pixels.size(); i += 4) stamp.pixels[i + 3] = 128;
  canvas.StampPixels(stamp, 2, 2);
  EXPECT_NEAR(canvas.GetPixel(2, 2).r, 0.5f, 0.01f);
  EXPECT_EQ(canvas.GetPixel(2, 2).a, 1.f);
  EXPECT_EQ(canvas.GetPixel(0, 0), Color::White());
}

TEST(RenderTexture, ReadingBackCopiesEveryPixelTheRightWayUp) {
  RenderTexture canvas(8, 8, Color::Black());
  canvas.SetPixel(1, 6, Color::Hex(0xff0000));
  RenderTexture copy(8, 8, Color::Clear());
  const auto before = copy.texture()->version();
  // The argument is the destination: canvas is read and copy is overwritten.
  canvas.ReadPixels(copy);
  EXPECT_EQ(copy.GetPixel(1, 6), Color::Hex(0xff0000));
  // (6, 1) is where the red pixel would land if the copy swapped x and y or turned the picture by
  // half.
  EXPECT_EQ(copy.GetPixel(6, 1), Color::Black());
  EXPECT_GT(copy.texture()->version(), before);
}

// The mask look: dirt shows until its mask pixel is rubbed black; a goal
// shows where its mask pixel is painted white. Composed again only when the
// mask changed.
struct MaskLookCase {
  const char* name;
  float mode;
  Color maskPixel;
  bool shows;
};

class MaskLook : public testing::TestWithParam<MaskLookCase> {};

TEST_P(MaskLook, ShowsTheSpriteWhereTheMaskSaysSo) {
  const MaskLookCase& c = GetParam();
  auto picture = Texture::Create(4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 255));
  const SpritePtr sprite = Sprite::FromTexture(picture, 4);
  RenderTexture mask(4, 4, c.maskPixel);
  Material material{std::string(Material::kMaskShader)};
  material.SetSprite(mask_property::kMaskTex, mask.MakeSprite(4));
  material.SetFloat(mask_property::kMaskMode, c.mode);
  const SpritePtr shown = material.MaskedSprite(sprite);
  // Getting the plain sprite back would mean that no mask was applied.
  ASSERT_NE(shown, sprite);
  // Byte 3 is the first pixel's alpha. The mask has one colour all over, so one pixel can stand
  // for the picture; hiding changes alpha and leaves the colour bytes at 255.
  EXPECT_EQ(shown->texture->pixels()[3], c.shows ? 255 : 0);
  EXPECT_EQ(shown->texture->pixels()[0], 255) << "the sprite's own colour";
}

INSTANTIATE_TEST_SUITE_P(
    Modes, MaskLook,
    testing::Values(MaskLookCase{"DirtStays", mask_property::kDirt, Color::Hex(0x9c7650), true},
                    MaskLookCase{"DirtRubbedBlackIsGone", mask_property::kDirt, Color::Black(), false},
                    MaskLookCase{"GoalUnpaintedIsHidden", mask_property::kReveal, Color::Black(), false},
                    MaskLookCase{"GoalPaintedWhiteShows", mask_property::kReveal, Color::White(), true}),
    [](const auto& param) { return param.param.name; });

TEST(MaskLook, IsComposedAgainOnlyAfterTheMaskChanged) {
  auto picture = Texture::Create(8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 255));
  const SpritePtr sprite = Sprite::FromTexture(picture, 8);
  RenderTexture mask(8, 8, Color::Black());
  Material material{std::string(Material::kMaskShader)};
  material.SetSprite(mask_property::kMaskTex, mask.MakeSprite(8));
  material.SetFloat(mask_property::kMaskMode, mask_property::kReveal);
  // The mask starts black in reveal mode, so this first composition is fully hidden.
  const SpritePtr first = material.MaskedSprite(sprite);
  const auto version = first->texture->version();
  EXPECT_EQ(material.MaskedSprite(sprite), first);
  EXPECT_EQ(first->texture->version(), version) << "an unchanged mask is not composed again";
  mask.Fill(Color::White());
  // The sprite object stays the same across repaints, so whoever holds it sees the new look
  // without asking again; the version is what shows that the pixels changed.
  EXPECT_EQ(material.MaskedSprite(sprite), first) << "the same sprite, repainted";
  EXPECT_GT(first->texture->version(), version);
  EXPECT_EQ(first->texture->pixels()[3], 255);
}

}  // namespace
