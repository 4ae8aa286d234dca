// Headless pictures of the island scene with the game's own islands: the
// chooser, an object half built during a hold, and a finished island.
#include <gtest/gtest.h>

#include "engine/core/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/prefs.h"
#include "meta/island/filler_marker.h"
#include "meta/island/filler_object.h"
#include "meta/island/island.h"
#include "meta/island/main_meta_controller.h"
#include "meta/island/renderer_looks.h"
#include "tests/island/island_test_support.h"

namespace {

using island_test::IslandWorld;

// Pixels left in the raw recolour placeholders: art drawn without its colours.
int PlaceholderPixels(const std::vector<std::uint8_t>& rgba) {
  // Each step covers one RGBA pixel, and the i + 3 bound keeps an incomplete pixel at the end from
  // being read. A pixel counts when red and blue are above 200 and green is below 40, which is
  // magenta; alpha is ignored. An empty buffer gives 0.
  int count = 0;
  for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) count += rgba[i] > 200 && rgba[i + 2] > 200 && rgba[i + 1] < 40;
  return count;
}

// Share of pixels that differ by more than a little between two frames.
double ChangedShare(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  // Frames of unequal size, or an empty one, count as wholly changed. That also keeps an empty
  // frame away from the division at the end.
  if (a.size() != b.size() || a.empty()) return 1;
  std::size_t changed = 0;
  for (std::size_t i = 0; i + 3 < a.size(); i += 4) {
    const int d = std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]);
    // The three channel differences are summed before the test, so 8 + 8 + 8 = 24 still counts as
    // unchanged and 9 + 8 + 8 = 25 as changed.
    changed += d > 24;
  }
  return static_cast<double>(changed) / static_cast<double>(a.size() / 4);
}

TEST(IslandScreens, ATallPhoneSeesTheWholeIsland) {
  struct Case {
    int w, h;
    float halfHeight;
  };
  // Both cases keep the same half width: 10 * 1080 / 1920 and 12.5 * 1080 / 2400 are both 5.625. A
  // taller screen therefore has to raise the half height.
  for (Case c : {Case{1080, 1920, 10}, Case{1080, 2400, 12.5f}}) {
    IslandWorld w;
    w.world->screen().Resize(c.w, c.h);
    w.BuildFromContent();
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_NEAR(camera->orthographicSize, c.halfHeight, 1e-4) << c.w << "x" << c.h;
    const float halfWidth = camera->orthographicSize * camera->aspect();
    for (const engine::SpriteRenderer* r : w.island(0).gameObject().GetComponentsInChildren<engine::SpriteRenderer>()) {
      glm::vec3 lo, hi;
      island::ContentBounds(*r, lo, hi);
      EXPECT_GE(lo.x, -halfWidth) << r->name() << " at " << c.w << "x" << c.h;
      EXPECT_LE(hi.x, halfWidth) << r->name() << " at " << c.w << "x" << c.h;
    }
  }
}

TEST(IslandScreenshots, ChooserShowsTheIslandWithItsControls) {
  IslandWorld w;
  engine::Prefs::SetInt("COINS", 320);
  w.BuildFromContent();
  ASSERT_EQ(w.scene.islands.size(), 6u);
  w.SettleBounce();
  const auto filler = w.Screenshot("island_filler_fresh");
  // The scene opens on the filler screen, so Back has to be tapped to reach the chooser.
  w.TapButton(w.scene.ui.back.rect->gameObject());
  w.Seconds(0.6);
  ASSERT_TRUE(w.scene.ui.chooser->activeSelf());
  const auto chooser = w.Screenshot("island_chooser");
  EXPECT_EQ(PlaceholderPixels(filler), 0);
  EXPECT_EQ(PlaceholderPixels(chooser), 0);
  // The two screens differ by their controls, not by the island behind them.
  const double changed = ChangedShare(filler, chooser);
  // The lower bound proves that the controls changed, the upper one that the island behind them
  // stayed in view.
  EXPECT_GT(changed, 0.02);
  EXPECT_LT(changed, 0.6);
}

TEST(IslandScreenshots, HalfBuiltObjectDuringAHold) {
  IslandWorld w;
  engine::Prefs::SetInt("COINS", 500);
  // The index and cost must be stored before the build, which then opens on the third object with
  // 130 left to pay.
  engine::Prefs::SetInt("sunny_coveCurrentObjectIndex", 2);
  engine::Prefs::SetInt("sunny_coveCurrentObjectCost", 130);
  w.BuildFromContent();
  w.SettleBounce();
  const auto before = w.Screenshot("island_before_hold");
  w.Press(w.OpenWater());
  w.HoldFrames(12, w.OpenWater());
  FillerObject& hut = w.object(0, 2);
  // Twelve held frames take 13 off the cost, 130 - 13 = 117, so the fill is 1 - 117 / 250 = 0.532.
  EXPECT_NEAR(hut._currentFillAmount, 1 - 117.f / 250, 1e-4);
  const auto during = w.Screenshot("island_half_filled");
  // The particles are counted while the finger is still down; the release comes last.
  EXPECT_GT(w.island(0)._fillerMarker->_particleStars->particleCount(), 0) << "the marker sparkles";
  EXPECT_GT(ChangedShare(before, during), 0.005);
  w.Release(w.OpenWater());
}

TEST(IslandScreenshots, CompletedIslandOnTheChooser) {
  IslandWorld w;
  engine::Prefs::SetInt("COINS", 40);
  engine::Prefs::SetInt("sunny_coveCurrentObjectIndex", 5);
  engine::Prefs::SetInt("sunny_coveisCompleted", 1);
  w.BuildFromContent();
  w.Seconds(0.8);
  // The first island is done, so the scene moved on to the second.
  ASSERT_EQ(w.scene.controller->currentIslandIndex(), 1);
  // Back leaves the second island for the chooser, and the previous arrow then steps to the
  // finished one, which can be looked at though it is complete.
  w.TapButton(w.scene.ui.back.rect->gameObject());
  w.TapButton(w.scene.ui.previous.rect->gameObject());
  w.Seconds(1.2);
  ASSERT_EQ(w.scene.controller->currentIslandIndex(), 0);
  EXPECT_EQ(PlaceholderPixels(w.Screenshot("island_completed")), 0);
  EXPECT_TRUE(w.scene.ui.chooserInfo->badge->gameObject().activeSelf());
}

}  // namespace
