/*
 * Checks what the UI adds to a frame's draw list: order, alpha, pixel positions, snapping and
 * textures. The fixture puts images on canvases, Build runs the render system into one shared
 * list, and the tests read items and vertices back from it. Scene changes show only after another
 * Build, which replaces what the list held.
 */
#include "engine/ui/ui_render_pass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "ui_test_support.h"

namespace {

using engine::Color;
using engine::DrawList;
namespace ui = engine::ui;

// Each image gets its own red level so a draw can be traced back to it.
class UiRenderPassTest : public testing::Test {
 protected:
  // With the anchor at the parent's bottom-left and the pivot centred, the defaults cover 50..150
  // on both axes from that corner.
  ui::Image& ImageAt(ui::RectTransform& parent, float red, glm::vec2 pos = {100, 100}, glm::vec2 size = {100, 100}) {
    auto& rt = w.Element("Image", parent, {0, 0}, pos, size);
    auto* image = rt.gameObject().AddComponent<ui::Image>();
    image->color = Color{red, 0, 0, 1};
    return *image;
  }
  // A target whose x is 0 stands for the world's screen size; y is not looked at. The result
  // refers to the member list, so the next Build changes it under the caller.
  const DrawList& Build(glm::ivec2 target = {0, 0}) {
    const engine::Screen& s = w.world.screen();
    engine::RenderSystem::Of(w.world).BuildFrame(w.world, list, target.x > 0 ? target : glm::ivec2{s.width, s.height});
    return list;
  }
  // Reading one vertex is enough to identify an image. The tests compare these floats exactly,
  // which works because group alpha changes only the vertex's alpha and is not multiplied into its
  // red.
  std::vector<float> RedsInDrawOrder() {
    std::vector<float> reds;
    for (const auto& item : list.items()) reds.push_back(list.VerticesOf(item)[0].color.r);
    return reds;
  }

  ui_test::UiWorld w;
  DrawList list;
};

// The higher canvas is created first, so creation order alone would give a different result from
// the one expected.
TEST_F(UiRenderPassTest, DrawsCanvasesBySortOrderAndElementsInTreeOrder) {
  auto& high = ui::CreateCanvas(w.world, "High", 5).rectTransform();
  auto& low = ui::CreateCanvas(w.world, "Low", 0).rectTransform();
  auto& parent = ImageAt(low, 0.1f);
  ImageAt(*parent.GetComponent<ui::RectTransform>(), 0.2f);  // child: over its parent
  ImageAt(low, 0.3f);                                        // later sibling: over both
  ImageAt(high, 0.4f);
  Build();
  EXPECT_EQ(RedsInDrawOrder(), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}));
  for (const auto& item : list.items()) {
    EXPECT_EQ(item.key.layer, engine::kUiSortingLayer);
    EXPECT_TRUE(item.isGeometry);
  }
}

// The inner image inherits the popup's 0.5, applies its own group's 0.5 and its colour's 0.8, and
// ends at 0.2. The last four images are each hidden in a different way: inactive object, disabled
// component, zero group alpha and zero colour alpha. None of them may leave an item in the list,
// not even a transparent one.
TEST_F(UiRenderPassTest, GroupAlphaMultipliesDownTheTreeAndHiddenThingsAreSkipped) {
  auto& root = ui::CreateCanvas(w.world, "C").rectTransform();
  auto& popup = ImageAt(root, 0.1f);
  popup.gameObject().AddComponent<ui::CanvasGroup>()->alpha = 0.5f;
  auto& inner = ImageAt(*popup.GetComponent<ui::RectTransform>(), 0.2f);
  inner.gameObject().AddComponent<ui::CanvasGroup>()->alpha = 0.5f;
  inner.color.a = 0.8f;
  ImageAt(root, 0.3f).gameObject().SetActive(false);
  ImageAt(root, 0.4f).SetEnabled(false);
  ImageAt(root, 0.5f).gameObject().AddComponent<ui::CanvasGroup>()->alpha = 0.f;
  ImageAt(root, 0.6f).color.a = 0.f;
  Build();
  ASSERT_EQ(RedsInDrawOrder(), (std::vector<float>{0.1f, 0.2f}));
  EXPECT_NEAR(list.VerticesOf(list.items()[0])[0].color.a, 0.5f, 1e-6f);
  EXPECT_NEAR(list.VerticesOf(list.items()[1])[0].color.a, 0.5f * 0.5f * 0.8f, 1e-6f);
}

TEST_F(UiRenderPassTest, PositionsAreScreenPixelsScaledToTheTarget) {
  for (const glm::ivec2 target : {glm::ivec2{720, 1280}, glm::ivec2{360, 640}}) {
    SCOPED_TRACE(target.x);
    // The screen stays at 720 x 1280 for both targets, so the 360-wide pass shows that positions
    // follow the target and not the screen.
    ui_test::UiWorld small(720, 1280);
    auto& root = ui::CreateCanvas(small.world, "C").rectTransform();
    auto& rt = small.Element("Image", root, {0, 0}, {150, 150}, {300, 150});
    rt.gameObject().AddComponent<ui::Image>();
    DrawList drawn;
    engine::RenderSystem::Of(small.world).BuildFrame(small.world, drawn, target);
    ASSERT_EQ(drawn.size(), 1u);
    // Canvas 0..300 x 75..225 on a 1080-wide canvas; the target is 720 or 360 pixels wide.
    const float k = static_cast<float>(target.x) / 1080.f;
    const auto v = drawn.VerticesOf(drawn.items()[0]);
    // With k = 2/3 the far corner is (200, 150), and with k = 1/3 it is (100, 75). All expected
    // corners are whole pixels, so snapping cannot blur the comparison.
    EXPECT_NEAR(v[0].position.x, 0, 1e-3f);
    EXPECT_NEAR(v[0].position.y, 75 * k, 1e-3f);
    EXPECT_NEAR(v[2].position.x, 300 * k, 1e-3f);
    EXPECT_NEAR(v[2].position.y, 225 * k, 1e-3f);
  }
}

TEST_F(UiRenderPassTest, UnturnedElementsLandOnWholePixelsUnlessTheCanvasSaysNot) {
  ui::Canvas& canvas = ui::CreateCanvas(w.world, "C");
  ImageAt(canvas.rectTransform(), 0.1f, {100.3f, 100.6f}, {50.2f, 50.f});
  auto& turned = ImageAt(canvas.rectTransform(), 0.2f, {300.3f, 300.6f}, {50.2f, 50.f});
  turned.transform().SetLocalEulerAngles({0, 0, 30});
  Build();
  auto v = list.VerticesOf(list.items()[0]);
  EXPECT_EQ(v[0].position, glm::vec2(75, 76));    // 75.2, 75.6
  EXPECT_EQ(v[2].position, glm::vec2(125, 126));  // 125.4, 125.6
  // Turning leaves the corners between pixels, and this one must stay there: rounding it would
  // bend the rotated shape.
  const float turnedX = list.VerticesOf(list.items()[1])[0].position.x;
  EXPECT_NE(turnedX, std::round(turnedX));

  canvas.pixelSnap = false;
  Build();
  // Read again because the second Build refilled the list.
  v = list.VerticesOf(list.items()[0]);
  EXPECT_NEAR(v[0].position.x, 75.2f, 1e-3f);
  EXPECT_NEAR(v[2].position.y, 125.6f, 1e-3f);
}

TEST_F(UiRenderPassTest, ASpritedImageSamplesItsTextureAndAPlainOneDrawsFlat) {
  auto& root = ui::CreateCanvas(w.world, "C").rectTransform();
  auto texture = engine::Texture::Create(64, 64);
  ImageAt(root, 0.1f).sprite = engine::Sprite::FromTexture(texture, 100);
  ImageAt(root, 0.2f);
  Build();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list.items()[0].texture, texture.get());
  EXPECT_EQ(list.items()[1].texture, nullptr);
}

// The images are added in the opposite order to their canvases, so only the canvases' own order
// can put 0.1 first. Disabling the canvas component is enough to drop its images, though its
// object stays active.
TEST_F(UiRenderPassTest, ALaterCanvasWithTheSameOrderDrawsOnTop) {
  auto& first = ui::CreateCanvas(w.world, "First", 3);
  auto& second = ui::CreateCanvas(w.world, "Second", 3).rectTransform();
  ImageAt(second, 0.2f);
  ImageAt(first.rectTransform(), 0.1f);
  Build();
  EXPECT_EQ(RedsInDrawOrder(), (std::vector<float>{0.1f, 0.2f}));
  first.SetEnabled(false);
  Build();
  EXPECT_EQ(RedsInDrawOrder(), (std::vector<float>{0.2f}));
}

}  // namespace
