// Text pictures: outline and shadow room, lines, emoji and the cache.
#include <gtest/gtest.h>

#include "engine/text/text_renderer.h"
#include "tests/render/render_test_support.h"

using namespace engine;

namespace {

// Each test gets its own renderer, so the render count and anything cached start afresh.
// ADD_FAILURE marks the test failed without returning, so the body still runs when fonts are
// missing.
struct TextRendererTest : ::testing::Test {
  TextRendererTest() {
    if (!text.Available()) ADD_FAILURE() << "the Debian fonts must be installed";
  }
  // How many pixels are strongly coloured (not grey): emoji are, text is not.
  static int Colourful(const TextImage& image) {
    // Pixels are four bytes each, with alpha fourth. The alpha test skips soft glyph edges, and
    // the spread between the largest and smallest channel tells colour from grey: 255, 200, 0
    // spreads 255, while any grey spreads 0.
    const auto& px = image.texture->pixels();
    int n = 0;
    for (std::size_t i = 0; i < px.size(); i += 4) {
      const int hi = std::max({px[i], px[i + 1], px[i + 2]}), lo = std::min({px[i], px[i + 1], px[i + 2]});
      n += px[i + 3] > 200 && hi - lo > 80;
    }
    return n;
  }
  TextRenderer text;
};

TEST_F(TextRendererTest, OutlineAndShadowGetRoomAroundTheText) {
  TextStyle plain;
  plain.size = 40;
  TextStyle outlined = plain;
  outlined.outline = 6;
  outlined.shadow = true;
  outlined.shadowOffset = {0, -4};
  const auto a = text.Render("Family", plain);
  const auto b = text.Render("Family", outlined);
  ASSERT_TRUE(a->texture && b->texture);
  EXPECT_EQ(a->textSize, b->textSize) << "the layout box does not change";
  // An outline of 6 on both sides adds 12 each way. The shadow's y offset of -4 adds 4 more rows
  // below, so the bottom padding is 6 + 4 = 10.
  EXPECT_EQ(b->pixelSize().x, a->pixelSize().x + 12);
  EXPECT_EQ(b->pixelSize().y, a->pixelSize().y + 12 + 4);
  EXPECT_FLOAT_EQ(b->padBottom, 10);
  EXPECT_EQ(text.Measure("Family", plain), a->textSize);
}

TEST_F(TextRendererTest, OutlineIsDrawnBehindInItsColour) {
  TextStyle style;
  style.size = 48;
  style.color = Color::White();
  style.outline = 5;
  style.outlineColor = Color::Hex(0x3a2a5d);
  const auto image = text.Render("O", style);
  const auto& px = image->texture->pixels();
  const int w = image->texture->width(), h = image->texture->height();
  // Across the middle row: outline, white stroke, outline, hole, outline...
  int inkRuns = 0, whiteRuns = 0;
  char last = ' ';
  for (int x = 0; x < w; ++x) {
    const std::uint8_t* p = &px[(static_cast<std::size_t>(h / 2) * w + x) * 4];
    // The outline colour is 58, 42, 93, which passes the red and blue limits for 'i'. Blends of
    // white and outline fall to '?', so they count as neither kind of run.
    const char kind = p[3] < 128 ? ' ' : (p[0] > 200 && p[1] > 200) ? 'w' : (p[0] < 90 && p[2] > 60) ? 'i' : '?';
    if (kind != last && kind == 'i') ++inkRuns;
    if (kind != last && kind == 'w') ++whiteRuns;
    last = kind;
  }
  EXPECT_EQ(whiteRuns, 2) << "both sides of the O";
  EXPECT_EQ(inkRuns, 4) << "outline on both edges of both sides";
}

TEST_F(TextRendererTest, WrapsAndBreaksLines) {
  TextStyle style;
  style.size = 30;
  const glm::vec2 one = text.Measure("Mum and Dad", style);
  const glm::vec2 two = text.Measure("Mum\nDad", style);
  EXPECT_GT(two.y, one.y * 1.8f);
  // The limit comes from the measured width, so the test does not depend on the font's exact
  // metrics.
  style.maxWidth = one.x * 0.75f;  // "Mum and" fits, "Dad" goes below
  const glm::vec2 wrapped = text.Measure("Mum and Dad", style);
  EXPECT_LE(wrapped.x, style.maxWidth);
  EXPECT_NEAR(wrapped.y, two.y, 1);
}

TEST_F(TextRendererTest, EmojiComeInColourAndAreScaledToTheText) {
  TextStyle style;
  style.size = 40;
  const auto words = text.Render("Yes", style);
  const auto party = text.Render("Yes \xF0\x9F\x8E\x89", style);  // party popper
  EXPECT_EQ(Colourful(*words), 0);
  EXPECT_GT(Colourful(*party), 50);
  // The limit is twice the text size of 40.
  EXPECT_LT(party->pixelSize().y, 80) << "not the 136 pixel strike";
}

TEST_F(TextRendererTest, SameTextAndStyleRendersOnce) {
  TextStyle style;
  const auto first = text.Render("Coins 10", style);
  // Taken after the first render, so a cache hit must leave it alone and a new colour must add
  // exactly one.
  const long long renders = text.renderCount();
  EXPECT_EQ(text.Render("Coins 10", style), first);
  EXPECT_EQ(text.renderCount(), renders);
  style.color = Color::Hex(0xffd93b);
  EXPECT_NE(text.Render("Coins 10", style), first);
  EXPECT_EQ(text.renderCount(), renders + 1);
}

}  // namespace
