// How a frame's draws are ordered and handed to the device.
#include <gtest/gtest.h>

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

struct DrawListTest : ::testing::Test {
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
    for (const DrawList::Item& item : list.items())
      for (const auto& [r, name] : named)
        if (item.quad.tint == r->color) names.push_back(name);
    return names;
  }
  void Name(SpriteRenderer* r, const std::string& name) {
    r->color = Color{static_cast<float>(named.size() + 1) / 64.f, 1, 1, 1};
    named.emplace_back(r, name);
  }

  CameraWorld scene;
  SpritePtr sprite = Sprite::FromTexture(render_test::SolidTexture(8, 8, Color::White()), 100);
  std::vector<std::pair<SpriteRenderer*, std::string>> named;
};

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
  Name(Sprite("hair", 0, 10, &face->transform()), "hair");
  Name(Sprite("skin", 0, 0, &face->transform()), "skin");
  Name(Sprite("between", 0, 3), "between");  // above the whole face despite hair's 10
  Name(Sprite("under", 0, 1), "under");
  GameObject* inner = scene.Add("inner", {0, 0, 0}, &face->transform());
  inner->AddComponent<SortingGroup>()->sortingOrder = -5;  // nested: sorts under the outer group
  Name(Sprite("eyes", 0, 5, &inner->transform()), "eyes");
  EXPECT_EQ(Order(), (std::vector<std::string>{"under", "skin", "eyes", "hair", "between"}));
}

}  // namespace
