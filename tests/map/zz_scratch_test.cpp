/*
 * Lays map tiles 0 and 1 on a bare canvas and draws a frame in software to a PNG, to look at how
 * they meet.
 */
#include <gtest/gtest.h>
#include "backend/sdl/offscreen_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/render/render_system.h"
#include "game/map/map_art.h"
#include "map_test_support.h"
#include "engine/render/draw_list.h"

TEST(Scratch, OneTile) {
  map_test::MapWorld w;
  auto& canvas = engine::ui::CreateCanvas(*w.world, "C", 0);
  for (int k = 0; k < 2; ++k) {
  auto& rect = engine::ui::CreateElement("T", canvas.rectTransform());
  // Tile 1 starts at 1920 - 300 = 1620, so its lowest 300 units overlap tile 0 and show inside the
  // 1920-high frame.
  rect.SetAnchor({0, 0}); rect.pivot = {0, 0}; rect.anchoredPosition = {0, k * 1920.f + (k ? -300.f : 0.f)}; rect.sizeDelta = {1080, 1920};
  rect.gameObject().AddComponent<engine::ui::Image>()->sprite = map_art::Tile(k);
  }
  w.Frames(2);
  engine::DrawList list;
  engine::RenderSystem::Of(*w.world).BuildFrame(*w.world, list, {1080, 1920});
  engine::OffscreenRenderer off;
  off.Init(1080, 1920);
  off.Draw(*w.world);
  off.SaveLastFrame("/tmp/mapwork/scratch.png");
}
