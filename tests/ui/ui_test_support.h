#pragma once
// A world with a screen, helpers to build elements, and frames driven through
// the engine's Input exactly as a backend would feed them.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"

namespace ui_test {

namespace ui = engine::ui;

// Names parameterised cases after the name field of their table row.
struct CaseName {
  template <typename Case>
  std::string operator()(const testing::TestParamInfo<Case>& row) const {
    return row.param.name;
  }
};

inline void ExpectRectNear(const engine::Rect& actual, const engine::Rect& expected, float tolerance = 0.01f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.width, expected.width, tolerance);
  EXPECT_NEAR(actual.height, expected.height, tolerance);
}

class UiWorld {
 public:
  explicit UiWorld(int width = 1080, int height = 1920) { world.screen().Resize(width, height); }

  // A fixed-size element: anchored at anchor, pivot centred, at pos from the anchor.
  ui::RectTransform& Element(const std::string& name, ui::RectTransform& parent, glm::vec2 anchor, glm::vec2 pos,
                             glm::vec2 size) {
    ui::RectTransform& rt = ui::CreateElement(name, parent);
    rt.SetAnchor(anchor);
    rt.anchoredPosition = pos;
    rt.sizeDelta = size;
    return rt;
  }
  // A button with its image, centred on a canvas point (canvas anchored bottom-left).
  ui::Button& ButtonAt(const std::string& name, ui::RectTransform& parent, glm::vec2 center, glm::vec2 size) {
    ui::RectTransform& rt = Element(name, parent, {0, 0}, center, size);
    rt.gameObject().AddComponent<ui::Image>();
    return *rt.gameObject().AddComponent<ui::Button>();
  }

  void Frame(double seconds = 1.0 / 60) { world.Frame(seconds); }
  // Each of these runs one frame with the pointer doing that.
  void Press(glm::vec2 p) {
    world.input().BeginFrame();
    world.input().PointerPress(p);
    Frame();
  }
  void Move(glm::vec2 p) {
    world.input().BeginFrame();
    world.input().PointerMove(p);
    Frame();
  }
  void Release(glm::vec2 p) {
    world.input().BeginFrame();
    world.input().PointerRelease(p);
    Frame();
  }
  // Down and up inside one frame: a quick tap.
  void Tap(glm::vec2 p) {
    world.input().BeginFrame();
    world.input().PointerPress(p);
    world.input().PointerRelease(p);
    Frame();
  }
  void Idle(int frames, double seconds = 1.0 / 60) {
    for (int i = 0; i < frames; ++i) {
      world.input().BeginFrame();
      Frame(seconds);
    }
  }

  engine::World world;
};

}  // namespace ui_test
