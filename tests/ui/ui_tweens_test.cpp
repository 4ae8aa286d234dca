/*
 * Runs tweens on a panel and its components, stepping the world by fixed frames and comparing
 * values at known times. Where a value is checked midway the ease is linear, so it can be worked
 * out by hand.
 */
#include "engine/ui/ui_tweens.h"

#include <gtest/gtest.h>

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "ui_test_support.h"

namespace {

namespace ui = engine::ui;

class UiTweens : public testing::Test {
 protected:
  ui_test::UiWorld w;
  ui::RectTransform& root = ui::CreateCanvas(w.world, "Canvas").rectTransform();
  ui::RectTransform& panel = w.Element("Panel", root, {0.5f, 0.5f}, {0, -1200}, {800, 600});
};

TEST_F(UiTweens, AnchorPosSlidesFromWhereTheElementIsWhenItStarts) {
  auto tween = engine::Tweens::AnchorPos(panel, {0, 0}, 0.5f);
  tween->SetEase(engine::Ease::Linear)->SetDelay(0.1f);
  panel.anchoredPosition = {100, -1000};  // moved before the tween begins
  w.Idle(7, 0.1);                         // 0.1 of delay, then 0.5 of travel (and a frame to spare)
  EXPECT_EQ(panel.anchoredPosition, glm::vec2(0, 0));
  EXPECT_TRUE(tween->IsComplete());

  auto back = engine::Tweens::AnchorPosY(panel, -1000, 1.f);
  back->SetEase(engine::Ease::Linear);
  // A quarter of the way from 0, where the first tween left y, to -1000 is -250. Only y is driven,
  // so x keeps its exact value.
  w.Idle(1, 0.25);
  EXPECT_NEAR(panel.anchoredPosition.y, -250, 1e-3f);
  EXPECT_EQ(panel.anchoredPosition.x, 0);
}

TEST_F(UiTweens, FadesMoveGroupAndGraphicAlpha) {
  auto* group = panel.gameObject().AddComponent<ui::CanvasGroup>();
  auto* image = panel.gameObject().AddComponent<ui::Image>();
  engine::Tweens::Fade(*group, 0.f, 0.2f)->SetEase(engine::Ease::Linear);
  engine::Tweens::Fade(*image, 0.5f, 0.2f)->SetEase(engine::Ease::Linear);
  engine::Tweens::FillAmount(*image, 0.25f, 0.2f)->SetEase(engine::Ease::Linear);
  // Halfway, the group has gone from 1 to 0.5 and the image from 1 to 0.75. The second frame
  // completes the 0.2 s, and the end values must then match exactly.
  w.Idle(1, 0.1);
  EXPECT_NEAR(group->alpha, 0.5f, 1e-4f);
  EXPECT_NEAR(image->color.a, 0.75f, 1e-4f);
  w.Idle(1, 0.1);
  EXPECT_EQ(group->alpha, 0.f);
  EXPECT_EQ(image->color.a, 0.5f);
  EXPECT_EQ(image->fillAmount, 0.25f);
}

// Only 0.4 s of the 1 s tween is ever played, so it is the loss of the panel that ends it, not its
// own completion.
TEST_F(UiTweens, ATweenDiesQuietlyWithItsElement) {
  auto tween = engine::Tweens::SizeDelta(panel, {10, 10}, 1.f);
  w.Idle(1, 0.1);
  w.world.Destroy(&panel.gameObject());
  w.Idle(3, 0.1);
  EXPECT_FALSE(tween->IsActive());
}

}  // namespace
