// How a frame's draws are ordered and handed to the device.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "engine/render/draw_list.h"
#include "engine/render/render_system.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "tests/render/render_test_support.h"

using namespace engine;
using render_test::CameraWorld;
using render_test::RecordingDevice;

namespace {

// Builds small sprite scenes and reads back the order they are drawn in. Each sprite that matters
// is passed through Name, which gives it a colour of its own; Order then recognises the drawn
// items by that colour.
struct DrawListTest : ::testing::Test {
  // All sprites share one texture and, unless a parent moves them, one place, so only layer,
  // order, grouping and time of adding can decide the result.
  SpriteRenderer* Sprite(const std::string& name, int layer, int order, Transform* parent = nullptr) {
    auto* r = scene.Add(name, {0, 0, 0}, parent)->AddComponent<SpriteRenderer>();
    r->sprite = sprite;
    r->sortingLayer = layer;
    r->sortingOrder = order;
    return r;
  }
  // Names of the drawn sprites in draw order.
  std::vector<std::string> Order() {
    DrawList list;
    RenderSystem::Of(scene.world).BuildFrame(scene.world, list, scene.size);
    std::vector<std::string> names;
    // Walks the items in draw order and looks up each tint among the named sprites. An item whose
    // colour was never named adds nothing to the result.
    for (const DrawList::Item& item : list.items())
      for (const auto& [r, name] : named)
        if (item.quad.tint == r->color) names.push_back(name);
    return names;
  }
  void Name(SpriteRenderer* r, const std::string& name) {
    // The red value serves as an identity: 1/64 for the first name, 2/64 for the second. These
    // fractions are exact in a float, so Order can compare with ==. Up to 64 names stay within the
    // 0 to 1 range.
    r->color = Color{static_cast<float>(named.size() + 1) / 64.f, 1, 1, 1};
    named.emplace_back(r, name);
  }

  CameraWorld scene;
  SpritePtr sprite = Sprite::FromTexture(render_test::SolidTexture(8, 8, Color::White()), 100);
  std::vector<std::pair<SpriteRenderer*, std::string>> named;
};

// The layer outweighs the order: order 50 on layer -1 is drawn first and order -10 on layer 5
// last. The two sprites at order 1 keep the order in which they were added.
TEST_F(DrawListTest, SortsByLayerThenOrderThenSubmission) {
  Name(Sprite("ui-ish", 5, -10), "high layer");
  Name(Sprite("front", 0, 3), "front");
  Name(Sprite("first", 0, 1), "first of two at 1");
  Name(Sprite("second", 0, 1), "second of two at 1");
  Name(Sprite("back", -1, 50), "low layer");
  EXPECT_EQ(Order(),
            (std::vector<std::string>{"low layer", "first of two at 1", "second of two at 1", "front", "high layer"}));
}

TEST_F(DrawListTest, SortingGroupKeepsItsChildrenTogetherAtTheGroupsOrder) {
  GameObject* face = scene.Add("face");
  face->AddComponent<SortingGroup>()->sortingOrder = 2;
  // Hair is added before skin, so drawing skin first can only come from their orders inside the
  // group.
  Name(Sprite("hair", 0, 10, &face->transform()), "hair");
  Name(Sprite("skin", 0, 0, &face->transform()), "skin");
  Name(Sprite("between", 0, 3), "between");  // above the whole face despite hair's 10
  Name(Sprite("under", 0, 1), "under");
  GameObject* inner = scene.Add("inner", {0, 0, 0}, &face->transform());
  inner->AddComponent<SortingGroup>()->sortingOrder = -5;  // nested: sorts under the outer group
  // Drawn by its own order, 5, between skin at 0 and hair at 10. Had the inner group's -5 counted,
  // the eyes would come before the skin.
  Name(Sprite("eyes", 0, 5, &inner->transform()), "eyes");
  EXPECT_EQ(Order(), (std::vector<std::string>{"under", "skin", "eyes", "hair", "between"}));
}

// Geometry items in a row go to the device as one batch while nothing the
// device would set between them differs. Each case adds a triangle, then a
// second one changed in one way (and maybe something between them).
struct BatchCase {
  const char* what;
  // Gets the second triangle's key, texture and blend by reference, set to the first triangle's
  // values, and may change them or add items to the list before that triangle goes in.
  std::function<void(DrawList&, DrawKey&, const Texture*&, BlendMode&)> second;
  // How many geometry calls the device should receive: 1 when the triangles are joined, 2 when
  // something keeps them apart.
  std::size_t geometryDraws;
};
void PrintTo(const BatchCase& c, std::ostream* os) { *os << c.what; }

// A right triangle with legs of 4, its corner at (x, 0). Different x values tell the triangles
// apart in the recorded calls.
std::vector<Vertex> Triangle(float x) {
  return {{{x, 0}, Color{1, 0, 0, 1}, {0, 0}}, {{x + 4, 0}, Color{1, 0, 0, 1}, {1, 0}}, {{x, 4}, Color{1, 0, 0, 1}, {0, 1}}};
}

class Batches : public ::testing::TestWithParam<BatchCase> {
 protected:
  // Corner positions of every triangle drawn, in draw order.
  static std::vector<glm::vec2> DrawnCorners(const RecordingDevice& device) {
    // Follows the indices to positions, so the result is the same whether two triangles came in
    // one call or in two, however the indices were renumbered on joining. An index outside its
    // call's vertices throws from at().
    std::vector<glm::vec2> corners;
    for (const RecordingDevice::Call& c : device.Of(RecordingDevice::Kind::Geometry))
      for (int i : c.indices) corners.push_back(c.vertices.at(static_cast<std::size_t>(i)).position);
    return corners;
  }
};

TEST_P(Batches, JoinWhileTheDeviceWouldDrawThemAlike) {
  DrawList list;
  const int indices[] = {0, 1, 2};
  list.AddGeometry({}, Triangle(0), indices);
  // Starts out equal to the first triangle's default key, so a case differs only in what its
  // callback changes.
  DrawKey key;
  const Texture* tex = nullptr;
  BlendMode blend = BlendMode::Alpha;
  GetParam().second(list, key, tex, blend);
  list.AddGeometry(key, Triangle(10), indices, tex, blend);
  RecordingDevice device;
  list.Execute(device);
  // Counts geometry calls alone; the picture added between the triangles in one case is a call of
  // another kind.
  EXPECT_EQ(device.Of(RecordingDevice::Kind::Geometry).size(), GetParam().geometryDraws);
  // BatchCount covers the calls that draw. Setting a clip and beginning or ending a layer are
  // taken out of the total, because they only prepare for drawing.
  EXPECT_EQ(list.BatchCount(), device.calls.size() - device.Of(RecordingDevice::Kind::Clip).size() -
                                   device.Of(RecordingDevice::Kind::BeginLayer).size() -
                                   device.Of(RecordingDevice::Kind::EndLayer).size());
  // Batched or not, the same triangles land in the same order.
  const std::vector<glm::vec2> expected = {{0, 0}, {4, 0}, {0, 4}, {10, 0}, {14, 0}, {10, 4}};
  // Triangle(0) followed by Triangle(10). The hidden triangle at 30 must not appear, and the
  // picture at 20 is not geometry.
  EXPECT_EQ(DrawnCorners(device), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Batches,
    ::testing::Values(BatchCase{"alike", [](DrawList&, DrawKey&, const Texture*&, BlendMode&) {}, 1},
                      BatchCase{"a later order, still next in line",
                                [](DrawList&, DrawKey& k, const Texture*&, BlendMode&) { k.order = 5; }, 1},
                      BatchCase{"another blend",
                                [](DrawList&, DrawKey&, const Texture*&, BlendMode& b) { b = BlendMode::Additive; }, 2},
                      BatchCase{"a texture",
                                [](DrawList&, DrawKey&, const Texture*& chosen, BlendMode&) {
                                  // Static because the list is given a bare pointer and is
                                  // executed after this callback has returned; a local texture
                                  // would be gone by then.
                                  static auto tex = render_test::SolidTexture(2, 2, Color::White());
                                  chosen = tex.get();
                                },
                                2},
                      BatchCase{"a clip", [](DrawList&, DrawKey& k, const Texture*&,
                                             BlendMode&) { k.clip = Rect{0, 0, 8, 8}; },
                                2},
                      BatchCase{"a mask",
                                [](DrawList& l, DrawKey& k, const Texture*&, BlendMode&) {
                                  static auto tex = render_test::SolidTexture(2, 2, Color::White());
                                  TextureDraw shape;
                                  shape.texture = tex.get();
                                  shape.destination = {0, 0, 8, 8};
                                  k.mask = l.AddMask({shape});
                                  // The interaction goes with the mask: only what lies inside its
                                  // 8x8 shape is to show, which the device cannot apply to one
                                  // half of a joined batch.
                                  k.maskInteraction = MaskInteraction::VisibleInsideMask;
                                },
                                2},
                      BatchCase{"a picture between",
                                [](DrawList& l, DrawKey&, const Texture*&, BlendMode&) {
                                  static auto tex = render_test::SolidTexture(2, 2, Color::White());
                                  TextureDraw quad;
                                  quad.texture = tex.get();
                                  // Spans x 20 to 22, clear of both triangles. Touching neither,
                                  // it still parts them, since calls keep the list's order.
                                  quad.destination = {20, 0, 2, 2};
                                  l.AddTexture({}, quad);
                                },
                                2},
                      BatchCase{"an item between that nothing reveals",
                                [](DrawList& l, DrawKey&, const Texture*&, BlendMode&) {
                                  DrawKey hidden;
                                  // A mask without shapes has no inside, so an item visible only
                                  // inside it can never show.
                                  hidden.mask = l.AddMask({});
                                  hidden.maskInteraction = MaskInteraction::VisibleInsideMask;
                                  const int i[] = {0, 1, 2};
                                  // The additive blend would break the batch if this item counted;
                                  // the single call expected shows that it is skipped before
                                  // batches are formed.
                                  l.AddGeometry(hidden, Triangle(30), i, nullptr, BlendMode::Additive);
                                },
                                1}));

// What would leave the target as it is never reaches the device; a clear
// draw that multiplies or copies does change it.
struct ClearCase {
  const char* what;
  // Used for the vertices, the opacity and the tint in turn. The 0.01 case makes sure that only a
  // true zero is dropped, not anything faint.
  float alpha;
  BlendMode blend;
  // Whether the wholly clear draws are kept; the triangle with one visible corner is kept in
  // either case.
  bool added;
};
void PrintTo(const ClearCase& c, std::ostream* os) { *os << c.what; }

class ClearDraws : public ::testing::TestWithParam<ClearCase> {};

// Offers four draws: a clear triangle, one with a single opaque corner, a quad with the case's
// opacity and a quad with the case's tint alpha.
TEST_P(ClearDraws, AreLeftOutUnlessTheyChangeTheTarget) {
  const ClearCase& c = GetParam();
  auto texture = render_test::SolidTexture(2, 2, Color::White());
  DrawList list;
  const int indices[] = {0, 1, 2};
  std::vector<Vertex> v = {{{0, 0}, Color{1, 1, 1, c.alpha}, {}}, {{4, 0}, Color{1, 1, 1, c.alpha}, {}},
                           {{0, 4}, Color{1, 1, 1, c.alpha}, {}}};
  list.AddGeometry({}, v, indices, nullptr, c.blend);
  v[0].color.a = 1;  // one corner shows: the triangle fades in across it
  list.AddGeometry({}, v, indices, nullptr, c.blend);
  TextureDraw quad;
  quad.texture = texture.get();
  quad.blend = c.blend;
  quad.opacity = c.alpha;
  list.AddTexture({}, quad);
  // Full opacity now, so the alpha comes from the tint alone. Either factor at zero makes the quad
  // clear, and each has to be noticed separately.
  quad.opacity = 1;
  quad.tint.a = c.alpha;
  list.AddTexture({}, quad);
  // When clear draws are dropped, only the triangle with the opaque corner is left, hence 1;
  // otherwise all four stay. The size is read without executing, so the dropping happens as draws
  // are added.
  EXPECT_EQ(list.size(), c.added ? 4u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClearDraws,
                         ::testing::Values(ClearCase{"clear, over", 0, BlendMode::Alpha, false},
                                           ClearCase{"clear, added", 0, BlendMode::Additive, false},
                                           ClearCase{"clear, multiplied", 0, BlendMode::Multiply, true},
                                           ClearCase{"clear, copied", 0, BlendMode::None, true},
                                           ClearCase{"faint, over", 0.01f, BlendMode::Alpha, true}));

}  // namespace
