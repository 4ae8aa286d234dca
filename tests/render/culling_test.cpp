// What lies wholly outside the camera's view is not submitted; what touches
// it, even by a corner, still is. The view here is 128x128 pixels at 100 per
// unit: world x and y from -0.64 to 0.64.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "engine/render/line_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "tests/render/render_test_support.h"

using namespace engine;
using render_test::CameraWorld;

namespace {

// One scene with a single renderer, and whether that renderer should reach the draw list.
struct CullCase {
  const char* what;
  std::function<void(CameraWorld&)> add;
  bool drawn;
};
void PrintTo(const CullCase& c, std::ostream* os) { *os << c.what; }

// A 40x20 pixel sprite (0.4 x 0.2 units), centred on its object.
void AddSprite(CameraWorld& scene, glm::vec3 at, float angle = 0) {
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = render_test::SolidTexture(40, 20, Color::White());
  sprite->rect = Rect{0, 0, 40, 20};
  sprite->pixelsPerUnit = 100;
  GameObject* o = scene.Add("sprite", at);
  // Turns the sprite about z in degrees, which changes how far its corners reach to the sides.
  o->transform().SetLocalEulerAngles({0, 0, angle});
  o->AddComponent<SpriteRenderer>()->sprite = sprite;
}

// A 0.1 wide horizontal line between two world points.
void AddLine(CameraWorld& scene, glm::vec3 from, glm::vec3 to) {
  auto* line = scene.Add("line")->AddComponent<LineRenderer>();
  line->width = 0.1f;
  // The points are world positions, while the object itself stays where Add puts it by default.
  line->SetPositions({from, to});
}

class Culling : public ::testing::TestWithParam<CullCase> {};

// Builds one frame and checks the list against the frame's own counters, so a renderer that
// vanished without being counted as culled would fail too.
TEST_P(Culling, SubmitsOnlyWhatTheViewCanShow) {
  CameraWorld scene;
  GetParam().add(scene);
  DrawList list;
  RenderSystem& render = RenderSystem::Of(scene.world);
  render.BuildFrame(scene.world, list, scene.size);
  EXPECT_EQ(!list.empty(), GetParam().drawn);
  // The scene holds one renderer, so it is either culled or drawn and the two outcomes mirror each
  // other.
  EXPECT_EQ(render.lastFrame().culled, GetParam().drawn ? 0 : 1);
  // Counts the renderers looked at, culled ones included, so it stays 1 in every case.
  EXPECT_EQ(render.lastFrame().renderers, 1);
  EXPECT_EQ(render.lastFrame().draws, list.BatchCount());
}

INSTANTIATE_TEST_SUITE_P(Cases, Culling,
                         ::testing::Values(
                             // The sprite's left edge is at x - 0.2.
                             CullCase{"sprite just past the right edge",
                                      [](CameraWorld& s) {
                                        // The left edge is at 0.85 - 0.2 = 0.65, just 0.01 beyond
                                        // the view's 0.64.
                                        AddSprite(s, {0.85f, 0, 0});
                                      },
                                      false},
                             CullCase{"sprite straddling the right edge",
                                      [](CameraWorld& s) {
                                        // The left edge is at 0.8 - 0.2 = 0.6, so a strip 0.04
                                        // wide shows although the centre is outside.
                                        AddSprite(s, {0.8f, 0, 0});
                                      },
                                      true},
                             CullCase{"sprite just below the bottom",
                                      [](CameraWorld& s) {
                                        // Half the height is 0.1, so the top edge is at -0.75 +
                                        // 0.1 = -0.65, under the bottom of the view at -0.64.
                                        AddSprite(s, {0, -0.75f, 0});
                                      },
                                      false},
                             // Upright its left edge would be at 0.645; turned, a corner reaches 0.633.
                             CullCase{"sprite upright just outside",
                                      [](CameraWorld& s) {
                                        AddSprite(s, {0.845f, 0, 0});
                                      },
                                      false},
                             CullCase{"the same sprite turned, a corner reaching in",
                                      [](CameraWorld& s) {
                                        // At 45 degrees the reach to each side is (0.2 + 0.1) *
                                        // 0.707 = 0.212, and 0.845 - 0.212 = 0.633. Bounds that
                                        // ignored the rotation would wrongly cull this one.
                                        AddSprite(s, {0.845f, 0, 0}, 45);
                                      },
                                      true},
                             CullCase{"line wholly to the left",
                                      [](CameraWorld& s) {
                                        // Even with half the line's width, 0.05, added past its
                                        // end, it reaches only -0.8, well short of -0.64.
                                        AddLine(s, {-2, 0, 0}, {-0.85f, 0, 0});
                                      },
                                      false},
                             CullCase{"line whose end pokes in",
                                      [](CameraWorld& s) {
                                        // The right end is 0.04 inside the left edge at -0.64, and
                                        // that is enough to keep the whole line.
                                        AddLine(s, {-2, 0, 0}, {-0.6f, 0, 0});
                                      },
                                      true},
                             CullCase{"line crossing the whole view",
                                      [](CameraWorld& s) {
                                        // Both ends lie outside, on opposite sides. Testing only
                                        // the end points would drop a line that runs right across
                                        // the picture.
                                        AddLine(s, {-3, 0.2f, 0}, {3, 0.2f, 0});
                                      },
                                      true}),
                         [](const ::testing::TestParamInfo<CullCase>& c) { return "Case" + std::to_string(c.index); });

}  // namespace
