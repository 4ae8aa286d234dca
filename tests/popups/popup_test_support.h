#pragma once
// A headless 1080x1920 world with the game's art installed, a popup canvas
// over a gameplay background, pointer frames fed through engine::Input as a
// backend would, and screenshots through the software renderer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "game/art/game_art.h"
#include "tests/support/screenshot.h"
#include "ui/kit/kit.h"

namespace popup_test {

namespace ui = engine::ui;

// Names parameterised cases after the name field of their table row.
struct CaseName {
  template <typename Case>
  std::string operator()(const testing::TestParamInfo<Case>& row) const {
    return row.param.name;
  }
};

class PopupWorld {
 public:
  // Half the reference canvas: large 1:1 textured draws crash the
  // software renderer of SDL 2.26, and this size stays clear of them.
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 960;

  PopupWorld() : library(SharedLibrary()) {
    engine::Log::SetQuiet(true);
    world.screen().Resize(kWidth, kHeight);
    art::Install(&library);
    ui::InstallUi(world);
  }
  ~PopupWorld() { art::Install(nullptr); }

  // The gameplay backdrop the popups are seen over.
  void AddBackground() {
    ui::Canvas& back = ui::CreateCanvas(world, "Background", -10);
    kit::Image(back.rectTransform(), "background_game.svg", ui::Canvas::kReferenceResolution).rectTransform().Stretch();
  }
  ui::RectTransform& Canvas(const std::string& name = "Popups", int sortOrder = 50) {
    return ui::CreateCanvas(world, name, sortOrder).rectTransform();
  }

  void Frame(double seconds = 1.0 / 60) { world.Frame(seconds); }
  void Idle(int frames, double seconds = 1.0 / 60) {
    for (int i = 0; i < frames; ++i) {
      world.input().BeginFrame();
      Frame(seconds);
    }
  }
  // Down and up in separate frames, like a finger.
  void Tap(glm::vec2 screen) {
    world.input().BeginFrame();
    world.input().PointerPress(screen);
    Frame();
    world.input().BeginFrame();
    world.input().PointerRelease(screen);
    Frame();
  }
  void TapCentreOf(const ui::RectTransform& rect) { Tap(rect.ScreenBounds().center()); }

  // Draws the current frame; writes it under $PARENTS_SCREENSHOT_DIR when set.
  std::vector<std::uint8_t> Screenshot(const std::string& name) {
    return test_support::Screenshot(world, kWidth, kHeight, name);
  }

  engine::World world;
  engine::SpriteLibrary& library;

 private:
  // One for the whole test run: rasterising the popups' art is the slow part.
  static engine::SpriteLibrary& SharedLibrary() {
    static engine::SpriteLibrary shared = [] {
      engine::SpriteLibrary made(PARENTS_CONTENT_DIR);
      made.SetCanvasScale(ui::CanvasScaleFor({kWidth, kHeight}, ui::Canvas::kReferenceResolution, 0.5f));
      made.keepPixels = true;  // each test's software renderer uploads them again
      return made;
    }();
    return shared;
  }
};

// Pixels left in the raw placeholder colours: art drawn without its recolour.
inline int PlaceholderPixels(const std::vector<std::uint8_t>& rgba) {
  int count = 0;
  for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
    const int r = rgba[i], g = rgba[i + 1], b = rgba[i + 2];
    const bool magenta = r > 200 && b > 200 && g < 40;
    const bool shade = std::abs(r - 0xcc) < 6 && g < 20 && std::abs(b - 0xcc) < 6;
    count += magenta || shade;
  }
  return count;
}

}  // namespace popup_test
