// Whole frames through the software device, compared with reference
// pictures in data/ (regenerate with PARENTS_UPDATE_REFERENCES=1 and look at them).
#include <gtest/gtest.h>

#include "backend/sdl/offscreen_renderer.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/render_system.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_label.h"
#include "tests/render/render_test_support.h"

using namespace engine;
using render_test::CameraWorld;

namespace {

// Tests fill the scene, then call Shoot() for the pixels of one frame. The scene keeps
// CameraWorld's defaults, 128 x 128 pixels at 100 pixels per unit, so about 0.64 units are visible
// on either side of the origin.
struct ScreenshotTest : ::testing::Test {
  ScreenshotTest() : library(render_test::DataPath("")) {
    // Matches the camera's 100 pixels per unit, so a drawing is rasterised at the size it is
    // shown: 0.6 units become 60 pixels.
    library.SetWorldPixelsPerUnit(100);
    library.keepPixels = true;
  }
  // Returns the renderer so that a test can go on to set its material or mask interaction.
  SpriteRenderer* AddSprite(const std::string& name, SpritePtr sprite, glm::vec3 at, int order,
                            Transform* parent = nullptr) {
    auto* r = scene.Add(name, at, parent)->AddComponent<SpriteRenderer>();
    r->sprite = std::move(sprite);
    r->sortingOrder = order;
    return r;
  }
  // Runs one world frame and then draws it with a renderer made for this call, so no device state
  // carries over between shots. The world does carry over: a second call advances it by another
  // 1/60 s.
  std::vector<std::uint8_t> Shoot() {
    OffscreenRenderer offscreen;
    EXPECT_TRUE(offscreen.Init(scene.size.x, scene.size.y));
    // The render system is handed a pointer to the fixture's own text renderer, and this has to
    // happen before the frame is drawn for labels to have it.
    RenderSystem::Of(scene.world).text = &text;
    scene.world.Frame(1.0 / 60);
    offscreen.Draw(scene.world);
    std::vector<std::uint8_t> rgba;
    EXPECT_TRUE(offscreen.device().ReadPixels(rgba));
    return rgba;
  }

  CameraWorld scene;
  SpriteLibrary library;
  TextRenderer text;
  const Palette red = Palette::FromMain(Color::Hex(0xff4f5e));
  const Palette green = Palette::FromMain(Color::Hex(0x5ccf2e));
};

// Red (order 2) over the disc (order 1); the green square has order 99 but
// sits in a sorting group of order 0, so the whole group stays under both.
TEST_F(ScreenshotTest, SpritesOverlapBySortingOrderAndGroups) {
  AddSprite("red", library.World("square.svg", {0.6f, 0.6f}, red), {-0.25f, 0.2f, 0}, 2);
  AddSprite("disc", library.World("disc.svg", {0.55f, 0.55f}), {0.05f, 0.0f, 0}, 1);
  GameObject* group = scene.Add("group", {0.3f, -0.25f, 0});
  group->AddComponent<SortingGroup>()->sortingOrder = 0;
  SpriteRenderer* g =
      AddSprite("green", library.World("square.svg", {0.5f, 0.5f}, green), {0.3f, -0.25f, 0}, 99, &group->transform());
  // The turn also makes the green square's slanted edges part of the compared picture.
  g->gameObject().transform().SetLocalEulerAngles({0, 0, 20});
  const auto rgba = Shoot();
  EXPECT_TRUE(render_test::MatchesReference(rgba, scene.size, "sprites_sorted"));
  // Same scene, same pixels: screenshots are exact from run to run.
  EXPECT_EQ(Shoot(), rgba);
}

TEST_F(ScreenshotTest, TintedLineHasRoundJoinsAndCaps) {
  auto* line = scene.Add("line")->AddComponent<LineRenderer>();
  // Four points make three steep segments, so the picture holds two sharp joins and two end caps.
  // At a width of 0.14 units the stroke is 14 pixels wide.
  line->SetPositions({{-0.45f, -0.4f, 0}, {-0.15f, 0.35f, 0}, {0.15f, -0.3f, 0}, {0.45f, 0.4f, 0}});
  line->width = 0.14f;
  line->startColor = Color::White();
  line->endColor = Color::Hex(0xffd93b);
  line->color = Color::Hex(0xff4f6d);
  EXPECT_TRUE(render_test::MatchesReference(Shoot(), scene.size, "tinted_line"));
}

TEST_F(ScreenshotTest, OutlinedTextWithShadow) {
  auto* label = scene.Add("label", {0, 0.12f, 0})->AddComponent<TextLabel>();
  label->text = "Mum 12";
  label->font = FontFace::Numbers;
  label->fontSize = 0.34f;
  label->outlineWidth = 0.04f;
  label->shadow = true;
  // This label leaves font and shadow at their defaults, so one picture covers both set-ups.
  auto* second = scene.Add("second", {0, -0.3f, 0})->AddComponent<TextLabel>();
  second->text = "Dad";
  second->fontSize = 0.3f;
  second->color = Color::Hex(0xffd93b);
  second->outlineWidth = 0.03f;
  EXPECT_TRUE(render_test::MatchesReference(Shoot(), scene.size, "outlined_text"));
}

// The island look at 40 %: full colour up to 40 % of the height, the empty
// look above.
TEST_F(ScreenshotTest, MaterialFillAtFortyPercent) {
  SpriteRenderer* island = AddSprite("island", library.World("square.svg", {1.0f, 1.0f}, green), {0, 0, 0}, 0);
  auto fill = std::make_shared<Material>(std::string(Material::kFillShader));
  // The unit square spans y from -0.5 to 0.5, and these values describe the same span to the
  // material. The fill edge lies at -0.5 + 0.4 * 1.0 = -0.1, ten pixels below the centre.
  fill->SetFloat("_StartFillPositionY", -0.5f);
  fill->SetFloat("_MeshHeight", 1.0f);
  fill->SetFloat(Material::PropertyToID("_FillAmount"), 0.4f);
  island->material = fill;
  EXPECT_TRUE(render_test::MatchesReference(Shoot(), scene.size, "fill_40"));
}

// A reveal (the square shows only inside the disc) beside a cut-out (a
// square with a disc-shaped hole).
TEST_F(ScreenshotTest, MaskRevealAndCutOut) {
  GameObject* left = scene.Add("left", {-0.32f, 0, 0});
  left->AddComponent<SortingGroup>();
  // The disc is off centre on purpose of the shape: it reaches x = -0.22 + 0.25 = 0.03, past the
  // square's right edge at -0.32 + 0.275 = -0.045. The revealed shape is therefore bounded by the
  // disc on some sides and by the square on others.
  scene.Add("mask", {-0.22f, 0.1f, 0}, &left->transform())->AddComponent<SpriteMask>()->sprite =
      library.World("disc.svg", {0.5f, 0.5f});
  AddSprite("revealed", library.World("square.svg", {0.55f, 0.55f}, red), {-0.32f, 0, 0}, 0, &left->transform())
      ->maskInteraction = MaskInteraction::VisibleInsideMask;
  GameObject* right = scene.Add("right", {0.32f, 0, 0});
  right->AddComponent<SortingGroup>();
  // The 0.3 hole lies wholly inside the 0.55 square and leaves a rim of 0.275 - 0.15 = 0.125 units
  // at its narrowest.
  scene.Add("hole", {0.32f, 0, 0}, &right->transform())->AddComponent<SpriteMask>()->sprite =
      library.World("disc.svg", {0.3f, 0.3f});
  AddSprite("cut", library.World("square.svg", {0.55f, 0.55f}, green), {0.32f, 0, 0}, 0, &right->transform())
      ->maskInteraction = MaskInteraction::VisibleOutsideMask;
  EXPECT_TRUE(render_test::MatchesReference(Shoot(), scene.size, "mask_reveal"));
}

}  // namespace
