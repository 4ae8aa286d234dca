/*
 * Builds the scenes and pictures the render tests work on and judges rendered pixels against
 * stored PNGs. A test fills a camera world, renders it, and hands the RGBA bytes to the
 * comparison, which loads its reference through the same PNG reader. Pixels are four bytes each,
 * in rows with no padding, and both sides of a comparison must keep to that layout.
 */
#include "tests/render/render_test_support.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>

#include "backend/sdl/software_target.h"

namespace render_test {

std::filesystem::path DataPath(const std::string& name) {
  return std::filesystem::path(PARENTS_RENDER_TEST_DATA) / name;
}

CameraWorld::CameraWorld(glm::ivec2 targetSize, float pixelsPerUnit) : size(targetSize) {
  // Quiet logging is set through a static call and is not restored here, so it outlasts this
  // world.
  engine::Log::SetQuiet(true);
  world.screen().Resize(size.x, size.y);
  engine::GameObject* cam = world.CreateObject("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0, 0, -10});
  camera = cam->AddComponent<engine::Camera>();
  // The orthographic size is half the view's height in world units: 960 pixels at 54 per unit give
  // 960 / 54 / 2, about 8.89.
  camera->orthographicSize = static_cast<float>(size.y) / pixelsPerUnit / 2;
  camera->backgroundColor = engine::Color::Hex(0xd3efff);
}

engine::GameObject* CameraWorld::Add(const std::string& name, glm::vec3 position, engine::Transform* parent) {
  engine::GameObject* o = world.CreateObject(name, parent);
  o->transform().SetPosition(position);
  return o;
}

std::vector<RecordingDevice::Call> RecordingDevice::Of(Kind kind) const {
  std::vector<Call> out;
  for (const Call& c : calls)
    if (c.kind == kind) out.push_back(c);
  return out;
}

std::shared_ptr<engine::Texture> SolidTexture(int width, int height, engine::Color c) {
  std::vector<std::uint8_t> px(static_cast<std::size_t>(width * height) * 4);
  for (std::size_t i = 0; i < px.size(); i += 4) {
    // Rounding takes 0.5 to 128 where a plain cast would give 127. Channels must lie in 0 to 1,
    // since larger values wrap in the byte.
    px[i] = static_cast<std::uint8_t>(std::lround(c.r * 255));
    px[i + 1] = static_cast<std::uint8_t>(std::lround(c.g * 255));
    px[i + 2] = static_cast<std::uint8_t>(std::lround(c.b * 255));
    px[i + 3] = static_cast<std::uint8_t>(std::lround(c.a * 255));
  }
  return engine::Texture::Create(width, height, std::move(px), "solid");
}

// An empty result is the only sign of failure, and size then keeps its old value.
std::vector<std::uint8_t> LoadPng(const std::filesystem::path& path, glm::ivec2& size) {
  SDL_Surface* raw = IMG_Load(path.string().c_str());
  if (!raw) return {};
  // On a little-endian machine this packed format lies in memory as R, G, B, A.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(raw);
  if (!rgba) return {};
  size = {rgba->w, rgba->h};
  std::vector<std::uint8_t> out(static_cast<std::size_t>(rgba->w * rgba->h) * 4);
  // Rows are copied one at a time because the surface's pitch may be wider than its pixels.
  for (int y = 0; y < rgba->h; ++y)
    std::copy_n(static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch, rgba->w * 4,
                out.data() + static_cast<std::size_t>(y * rgba->w) * 4);
  SDL_FreeSurface(rgba);
  return out;
}

::testing::AssertionResult MatchesReference(const std::vector<std::uint8_t>& rgba, glm::ivec2 size,
                                            const std::string& name, int tolerance, double allowedShare) {
  const std::filesystem::path reference = DataPath(name + ".png");
  const char* update = std::getenv("PARENTS_UPDATE_REFERENCES");
  if (update && std::string(update) == "1") {
    engine::SaveRgbaPng(reference, rgba, size.x, size.y);
    // Writing a reference still fails the test, so an update run cannot be mistaken for a passing
    // one.
    return ::testing::AssertionFailure() << "wrote " << reference << "; look at it, then run again";
  }
  glm::ivec2 refSize{0};
  const std::vector<std::uint8_t> expected = LoadPng(reference, refSize);
  if (expected.empty()) return ::testing::AssertionFailure() << "no reference " << reference;
  // The loop below indexes both pictures with one offset, so their sizes must agree first.
  if (refSize != size)
    return ::testing::AssertionFailure() << "size " << size.x << "x" << size.y << " but the reference is " << refSize.x
                                         << "x" << refSize.y;
  std::size_t differing = 0;
  int worst = 0;
  for (std::size_t i = 0; i < rgba.size(); i += 4) {
    int d = 0;
    // A pixel counts once, by its worst channel: differences of 1, 3, 0 and 0 give 3, which is
    // over a tolerance of 2.
    for (int c = 0; c < 4; ++c) d = std::max(d, std::abs(int(rgba[i + c]) - int(expected[i + c])));
    worst = std::max(worst, d);
    if (d > tolerance) ++differing;
  }
  const double share = static_cast<double>(differing) / static_cast<double>(rgba.size() / 4);
  // A share exactly at the limit passes: 25 pixels of 10000 are 0.0025.
  if (share > allowedShare) {
    const auto actual = std::filesystem::temp_directory_path() / (name + ".actual.png");
    engine::SaveRgbaPng(actual, rgba, size.x, size.y);
    return ::testing::AssertionFailure() << differing << " pixels differ (worst channel " << worst << ") from "
                                         << reference << "; this run is in " << actual;
  }
  return ::testing::AssertionSuccess();
}

}  // namespace render_test
