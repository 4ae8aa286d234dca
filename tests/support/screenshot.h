#pragma once
// A test's picture of a world: drawn offscreen in software, written under
// $PARENTS_SCREENSHOT_DIR when that is set, and handed back as RGBA pixels.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "backend/sdl/offscreen_renderer.h"
#include "engine/core/world.h"

namespace test_support {

inline std::vector<std::uint8_t> Screenshot(engine::World& world, int width, int height, const std::string& name) {
  engine::OffscreenRenderer offscreen;
  EXPECT_TRUE(offscreen.Init(width, height));
  offscreen.Draw(world);
  if (const char* dir = std::getenv("PARENTS_SCREENSHOT_DIR")) {
    std::filesystem::create_directories(dir);
    offscreen.SaveLastFrame(std::filesystem::path(dir) / (name + ".png"));
  }
  std::vector<std::uint8_t> rgba;
  EXPECT_TRUE(offscreen.device().ReadPixels(rgba));
  return rgba;
}

}  // namespace test_support
