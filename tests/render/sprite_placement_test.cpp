// Where a sprite lands on screen for a given placement of its object.
#include <gtest/gtest.h>

#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "tests/render/render_test_support.h"

using namespace engine;
using render_test::CameraWorld;

namespace {

struct PlacementCase {
  const char* what;
  glm::vec3 position;
  glm::vec3 scale;
  float angle;
  glm::vec2 pivot;
  bool flipX;
  Rect destination;  // expected, bottom-left pixels on a 128x128 target
  float rotation;
  bool flipY;
};

// The sprite is 40x20 texture pixels at 100 per unit; the camera shows
// 100 pixels per unit with the origin at the target's centre (64, 64).
TEST(SpritePlacement, MapsPlacementToScreenPixels) {
  const PlacementCase cases[] = {
      {"centred at the origin", {0, 0, 0}, {1, 1, 1}, 0, {0.5f, 0.5f}, false, {44, 54, 40, 20}, 0, false},
      {"moved in world units", {0.2f, -0.1f, 0}, {1, 1, 1}, 0, {0.5f, 0.5f}, false, {64, 44, 40, 20}, 0, false},
      {"pivot at the bottom-left corner", {0, 0, 0}, {1, 1, 1}, 0, {0, 0}, false, {64, 64, 40, 20}, 0, false},
      {"scaled twice as big", {0, 0, 0}, {2, 2, 1}, 0, {0.5f, 0.5f}, false, {24, 44, 80, 40}, 0, false},
      {"turned a quarter", {0, 0, 0}, {1, 1, 1}, 90, {0.5f, 0.5f}, false, {44, 54, 40, 20}, 90, false},
      // Flipping mirrors about the pivot, so an off-centre pivot moves the quad.
      {"flipped about a left pivot", {0, 0, 0}, {1, 1, 1}, 0, {0, 0.5f}, true, {24, 54, 40, 20}, 0, false},
      // A negative scale is a mirror: drawn flipped, not inside out.
      {"mirrored by a negative y scale", {0, 0, 0}, {1, -1, 1}, 0, {0.5f, 0.25f}, false, {44, 49, 40, 20}, 0, true},
  };
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.what);
    CameraWorld scene;
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = render_test::SolidTexture(40, 20, Color::White());
    sprite->rect = Rect{0, 0, 40, 20};
    sprite->pixelsPerUnit = 100;
    sprite->pivot = c.pivot;
    GameObject* o = scene.Add("sprite", c.position);
    o->transform().SetLocalScale(c.scale);
    o->transform().SetLocalEulerAngles({0, 0, c.angle});
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = sprite;
    r->flipX = c.flipX;
    DrawList list;
    RenderSystem::Of(scene.world).BuildFrame(scene.world, list, scene.size);
    ASSERT_EQ(list.size(), 1u);
    const TextureDraw& d = list.items()[0].quad;
    EXPECT_NEAR(d.destination.x, c.destination.x, 1e-3);
    EXPECT_NEAR(d.destination.y, c.destination.y, 1e-3);
    EXPECT_NEAR(d.destination.width, c.destination.width, 1e-3);
    EXPECT_NEAR(d.destination.height, c.destination.height, 1e-3);
    EXPECT_NEAR(d.rotation, c.rotation, 1e-3);
    EXPECT_EQ(d.flipX, c.flipX);
    EXPECT_EQ(d.flipY, c.flipY);
  }
}

// At scale 1 a sprite made for this screen is copied pixel for pixel: whole
// pixel positions and exactly its own size, even when the object sits between pixels.
TEST(SpritePlacement, ScaleOneDrawsWholePixelsAtTheRasterisedSize) {
  CameraWorld scene({128, 128}, 64.f);
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = render_test::SolidTexture(33, 17, Color::White());
  sprite->rect = Rect{0, 0, 33, 17};
  sprite->pixelsPerUnit = 64.2f;  // rounding when rasterised leaves it a hair off the screen's 64
  auto* r = scene.Add("sprite", {0.1234f, 0.0567f, 0})->AddComponent<SpriteRenderer>();
  r->sprite = sprite;
  DrawList list;
  RenderSystem::Of(scene.world).BuildFrame(scene.world, list, scene.size);
  ASSERT_EQ(list.size(), 1u);
  const Rect& d = list.items()[0].quad.destination;
  EXPECT_EQ(d.width, 33);
  EXPECT_EQ(d.height, 17);
  EXPECT_EQ(d.x, std::round(d.x));
  EXPECT_EQ(d.y, std::round(d.y));
}

}  // namespace
