// Painting canvases: pixels in and out, brushes, and the trip to the device.
#include <gtest/gtest.h>

#include "backend/sdl/software_target.h"
#include "engine/render/render_texture.h"
#include "tests/render/render_test_support.h"

using namespace engine;

namespace {

TEST(RenderTexture, PixelsAreAddressedFromTheBottomLeft) {
  RenderTexture canvas(4, 3, Color::Clear());
  canvas.SetPixel(0, 0, Color::Hex(0xff0000));
  canvas.SetPixel(3, 2, Color::Hex(0x0000ff));
  canvas.SetPixel(9, 9, Color::White());  // outside: ignored
  EXPECT_EQ(canvas.GetPixel(0, 0), Color::Hex(0xff0000));
  EXPECT_EQ(canvas.GetPixel(9, 9), Color::Clear());
  // Image rows run from the top: (0, 0) is the last row's first pixel.
  const auto& px = canvas.texture()->pixels();
  EXPECT_EQ(px[(2 * 4 + 0) * 4 + 0], 255);
  EXPECT_EQ(px[(0 * 4 + 3) * 4 + 2], 255);
}

TEST(RenderTexture, StampBlendsABrushOverThePaint) {
  RenderTexture canvas(32, 32, Color::White());
  const RgbaImage brush = MakeRoundBrush(8, 1.0f);
  canvas.Stamp(brush, {16, 16}, {8, 8}, Color{1, 0, 0, 0.5f});
  const Color centre = canvas.GetPixel(16, 16);
  EXPECT_NEAR(centre.r, 1, 0.01);
  EXPECT_NEAR(centre.g, 0.5, 0.02) << "half-strength red over white";
  EXPECT_NEAR(centre.a, 1, 0.01);
  EXPECT_EQ(canvas.GetPixel(16, 24), Color::White()) << "outside the brush";
  EXPECT_EQ(canvas.GetPixel(13, 19), canvas.GetPixel(19, 13)) << "the round brush is symmetric";
}

TEST(RenderTexture, CoverageCountsPaintedPixels) {
  RenderTexture canvas(10, 10, Color::Clear());
  EXPECT_FLOAT_EQ(canvas.CoveredFraction(), 0);
  canvas.StampLine(MakeRoundBrush(4, 1), {0, 5}, {10, 5}, {4, 4}, 1);
  const float stroke = canvas.CoveredFraction();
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
  draw.texture = canvas.texture().get();
  draw.destination = Rect{0, 0, 8, 8};
  auto centre = [&] {
    target.device().Clear(Color::Black());
    target.device().DrawTexture(draw);
    std::vector<std::uint8_t> rgba;
    EXPECT_TRUE(target.device().ReadPixels(rgba));
    return Color{rgba[(4 * 8 + 4) * 4] / 255.f, rgba[(4 * 8 + 4) * 4 + 1] / 255.f, rgba[(4 * 8 + 4) * 4 + 2] / 255.f, 1};
  };
  EXPECT_EQ(centre(), Color::Hex(0x0000ff));
  SDL_Texture* uploaded = target.device().Upload(*canvas.texture());
  const auto version = canvas.texture()->version();
  centre();
  EXPECT_EQ(canvas.texture()->version(), version);
  canvas.Fill(Color::Hex(0x00ff00));
  EXPECT_EQ(centre(), Color::Hex(0x00ff00));
  EXPECT_EQ(target.device().Upload(*canvas.texture()), uploaded) << "updated in place, not remade";
}

}  // namespace
