// The software target's own fill of blended triangles: shapes made of many
// triangles must blend exactly once at every pixel, edges and seams
// included, and never outside the clip.
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <vector>

#include "backend/sdl/triangle_fill.h"

using namespace engine;

namespace {

constexpr int kSize = 32;

struct Shape {
  const char* what;
  std::vector<SDL_FPoint> points;
  std::vector<int> indices;
};
void PrintTo(const Shape& c, std::ostream* os) { *os << c.what; }

// A square split on its diagonal, and a disc-like fan of twelve slices.
Shape Square() { return {"square", {{4, 4}, {28, 4}, {28, 28}, {4, 28}}, {0, 1, 2, 0, 2, 3}}; }
Shape Fan() {
  Shape s{"fan", {{16, 16}}, {}};
  for (int i = 0; i <= 12; ++i) {
    const float a = static_cast<float>(i) * 6.2831853f / 12;
    s.points.push_back({16 + 11 * std::cos(a), 16 + 11 * std::sin(a)});
  }
  for (int i = 1; i <= 12; ++i) s.indices.insert(s.indices.end(), {0, i, i + 1});
  return s;
}

struct Surface {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
  Surface() { SDL_FillRect(s, nullptr, 0xff000000); }
  ~Surface() { SDL_FreeSurface(s); }
  Uint32 At(int x, int y) const { return static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x]; }
};

void Fill(Surface& target, const Shape& shape, SDL_Rect clip) {
  std::vector<SDL_Vertex> vertices;
  for (SDL_FPoint p : shape.points) vertices.push_back({p, {255, 255, 255, 128}, {0, 0}});
  FillTrianglesOver(*target.s, clip, vertices, shape.indices);
}

class TriangleFill : public ::testing::TestWithParam<Shape> {};

TEST_P(TriangleFill, BlendsEveryPixelOnceWithNoSeams) {
  Surface target;
  Fill(target, GetParam(), {0, 0, kSize, kSize});
  // Half white over black is 128 on every channel; twice would be 192.
  int filled = 0;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const Uint32 p = target.At(x, y);
      if (p == 0xff000000) continue;
      ++filled;
      EXPECT_EQ(p, 0xff808080u) << GetParam().what << " at " << x << "," << y;
    }
  EXPECT_GT(filled, 200) << GetParam().what;
  // The centre of the shape, where the seams meet, is covered.
  EXPECT_EQ(target.At(16, 16), 0xff808080u) << GetParam().what;
}

TEST_P(TriangleFill, LeavesWhatLiesOutsideTheClip) {
  Surface target;
  Fill(target, GetParam(), {16, 0, 16, kSize});
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < 16; ++x) ASSERT_EQ(target.At(x, y), 0xff000000u) << x << "," << y;
  EXPECT_EQ(target.At(20, 16), 0xff808080u);
}

INSTANTIATE_TEST_SUITE_P(Shapes, TriangleFill, ::testing::Values(Square(), Fan()),
                         [](const ::testing::TestParamInfo<Shape>& shape) { return std::string(shape.param.what); });

}  // namespace
