// One batch of flat triangles, opaque and see-through mixed the way a row of
// strokes and their soft rims arrives, drawn on the software paths: every
// triangle lands once, in order, and only the see-through ones blend.
#include <gtest/gtest.h>

#include <ostream>

#include "backend/sdl/sdl_render_device.h"

using namespace engine;

namespace {

constexpr int kSize = 32;

struct Path {
  const char* what;
  bool ownFill;  // the software target's fill, or SDL's renderer
};
void PrintTo(const Path& p, std::ostream* os) { *os << p.what; }

class FlatBatch : public ::testing::TestWithParam<Path> {
 protected:
  FlatBatch() {
    surface = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
  }
  ~FlatBatch() override {
    if (renderer) SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  // A rectangle in target pixels (bottom-left origin) as two triangles.
  void AddRect(float x0, float y0, float x1, float y1, Color c) {
    const int base = static_cast<int>(vertices.size());
    for (glm::vec2 p : {glm::vec2{x0, y0}, glm::vec2{x1, y0}, glm::vec2{x1, y1}, glm::vec2{x0, y1}})
      vertices.push_back({p, c, {0, 0}});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  // RGB at a target pixel (bottom-left origin).
  glm::ivec3 At(const std::vector<std::uint8_t>& rgba, int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(kSize - 1 - y) * kSize + static_cast<std::size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2]};
  }
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
};

TEST_P(FlatBatch, DrawsEveryTriangleInOrderBlendingOnlyTheSeeThroughOnes) {
  ASSERT_NE(renderer, nullptr);
  SdlRenderDevice device(renderer);
  device.FillBlendedTrianglesOn(GetParam().ownFill ? surface : nullptr);
  AddRect(4, 4, 28, 28, Color{1, 0, 0, 1});       // opaque red
  AddRect(4, 4, 14, 28, Color{0, 0, 1, 0.5f});    // half-clear blue over part of it
  AddRect(18, 4, 28, 14, Color{0, 1, 0, 1});      // opaque green over another part
  AddRect(20, 20, 26, 26, Color{0, 0, 0, 0.5f});  // and a half-clear shadow again
  device.Clear(Color::White());
  device.DrawGeometry(vertices, indices, nullptr, BlendMode::Alpha);
  std::vector<std::uint8_t> rgba;
  ASSERT_TRUE(device.ReadPixels(rgba));
  struct Probe {
    int x, y;
    glm::ivec3 rgb;
    const char* what;
  };
  const Probe probes[] = {
      {1, 1, {255, 255, 255}, "outside every triangle"},
      {16, 16, {255, 0, 0}, "red alone"},
      {8, 16, {128, 0, 127}, "blue blended over red"},
      {22, 8, {0, 255, 0}, "green, drawn after, unblended"},
      {23, 23, {128, 0, 0}, "the shadow blended over red"},
  };
  for (const Probe& p : probes) {
    const glm::ivec3 got = At(rgba, p.x, p.y);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(got[c], p.rgb[c], 2) << p.what << ", channel " << c;
  }
}

INSTANTIATE_TEST_SUITE_P(Paths, FlatBatch,
                         ::testing::Values(Path{"SDL's software renderer", false},
                                           Path{"the software target's own fill", true}));

}  // namespace
