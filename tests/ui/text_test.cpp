#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/render_system.h"
#include "engine/text/text_renderer.h"
#include "ui_test_support.h"

namespace {

namespace ui = engine::ui;

TEST(LargestFittingSize, FindsTheLargestWholeSizeThatFits) {
  struct Case {
    float min, max, limit, expected;
  };
  for (const Case c : {Case{10, 64, 37.5f, 37}, Case{10, 64, 100, 64}, Case{10, 64, 10, 10}, Case{10, 64, 3, 10},
                       Case{10.5f, 64, 11.2f, 11}, Case{24, 60.5f, 60.5f, 60.5f}}) {
    std::vector<float> tried;
    const float got = ui::LargestFittingSize(c.min, c.max, [&](float s) {
      tried.push_back(s);
      return s <= c.limit;
    });
    EXPECT_EQ(got, c.expected) << c.limit;
    EXPECT_LE(tried.size(), 8u);  // a search, not a walk down
  }
}

// A monospaced stand-in font: every character half an em wide, one em tall.
glm::vec2 FakeMeasure(std::string_view text, const engine::TextStyle& style) {
  return {static_cast<float>(text.size()) * style.size * 0.5f, style.size};
}

class TextLayout : public testing::Test {
 protected:
  ui_test::UiWorld w{720, 1280};  // two thirds of the reference: 2/3 pixel per canvas unit
  ui::RectTransform& root = ui::CreateCanvas(w.world, "C").rectTransform();
  ui::Text& label = *w.Element("Label", root, {0.5f, 0.5f}, {0, 0}, {400, 100}).gameObject().AddComponent<ui::Text>();
};

TEST_F(TextLayout, BestFitShrinksALongLabelToItsRectInCanvasUnits) {
  label.text = "CONTINUE";  // 8 characters: 4 em wide
  label.fontSize = 80;
  label.bestFit = true;
  label.minFontSize = 30;
  const float ppu = 2.f / 3.f;
  EXPECT_EQ(label.ResolveFontSize(FakeMeasure, ppu, {400, 100}), 80);  // 320 wide fits
  label.text = "CONTINUE NOW";                                         // 6 em wide
  EXPECT_EQ(label.ResolveFontSize(FakeMeasure, ppu, {400, 100}), 66);
  label.outlineWidth = 8;  // the outline needs room on both sides
  EXPECT_EQ(label.ResolveFontSize(FakeMeasure, ppu, {400, 100}), 64);
  label.text = "A MUCH LONGER BUTTON LABEL";
  EXPECT_EQ(label.ResolveFontSize(FakeMeasure, ppu, {400, 100}), 30);  // floored at the minimum
  label.bestFit = false;
  EXPECT_EQ(label.ResolveFontSize(FakeMeasure, ppu, {400, 100}), 80);
}

TEST_F(TextLayout, StyleIsInTargetPixelsWithOpacityLeftToTheVertices) {
  label.color = engine::Color{1, 0.5f, 0, 0.25f};
  label.outlineWidth = 6;
  label.shadow = true;
  label.shadowOffset = {0, -6};
  label.alignment = ui::TextAnchor::UpperRight;
  label.wrap = true;
  const engine::TextStyle s = label.StyleAt(60, 0.5f, 400);
  EXPECT_EQ(s.size, 30);
  EXPECT_EQ(s.outline, 3);
  EXPECT_EQ(s.shadowOffset, glm::vec2(0, -3));
  EXPECT_EQ(s.color.a, 1);
  EXPECT_EQ(s.align, engine::TextAlign::Right);
  EXPECT_EQ(s.maxWidth, 200);
}

// Draws through the real text renderer, with the fonts the game ships with.
TEST_F(TextLayout, DrawsTheRenderedPictureAlignedInItsRect) {
  engine::TextRenderer renderer;
  if (!renderer.Available()) GTEST_SKIP() << "fonts not installed";
  engine::RenderSystem::Of(w.world).text = &renderer;
  label.text = "LEVEL 12";
  label.fontSize = 60;
  label.alignment = ui::TextAnchor::MiddleLeft;
  label.color.a = 0.5f;
  engine::DrawList list;
  engine::RenderSystem::Of(w.world).BuildFrame(w.world, list, {720, 1280});
  ASSERT_EQ(list.size(), 1u);
  const auto& item = list.items()[0];
  ASSERT_NE(item.texture, nullptr);
  const auto v = list.VerticesOf(item);
  const glm::vec2 pictureSize = v[2].position - v[0].position;
  // Drawn pixel for pixel: the quad is the texture's own size.
  EXPECT_NEAR(pictureSize.x, static_cast<float>(item.texture->width()), 0.01f);
  EXPECT_NEAR(pictureSize.y, static_cast<float>(item.texture->height()), 0.01f);
  // Left aligned: it starts at the rect's left edge (canvas 340, so 226.7 px).
  EXPECT_NEAR(v[0].position.x, 340.f * 2 / 3, 2.f);
  // Vertically centred on the rect's middle (canvas 960, so 640 px).
  EXPECT_NEAR((v[0].position.y + v[2].position.y) / 2, 640.f, 6.f);
  EXPECT_NEAR(v[0].color.a, 0.5f, 1e-6f);

  label.text.clear();
  engine::RenderSystem::Of(w.world).BuildFrame(w.world, list, {720, 1280});
  EXPECT_TRUE(list.empty());
}

}  // namespace
