/*
 * Fills triangles directly into a 32-bit ARGB surface, blending straight alpha in whole numbers.
 * FillTrianglesOver checks the format, cuts the clip to the surface and passes on triangles whose
 * indices are in range. FillOne gives the triangle a fixed winding, finds the run of covered pixel
 * centres in each row and blends one colour or a mix of the corner colours.
 */
#include "backend/sdl/triangle_fill.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

struct Point {
  float x, y;
};

// Twice the signed area of the triangle a, b, p, so its sign tells which side of the edge p is on.
// For (0,0), (4,0) and (0,4) it is 16.
float Edge(Point a, Point b, Point p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// The tie-break for centres exactly on an edge: two triangles sharing an
// edge run along it in opposite directions, so exactly one of them owns it.
bool OwnsEdge(Point a, Point b) {
  // With the winding FillOne sets up, the owned edges are the left ones and flat top ones.
  const float dx = b.x - a.x, dy = b.y - a.y;
  return dy < 0 || (dy == 0 && dx > 0);
}

bool Inside(float w, bool owned) { return w > 0 || (w == 0 && owned); }

float Channel(Uint8 v) { return static_cast<float>(v); }

// Ignores src[3] and writes full alpha, so it suits opaque colours.
std::uint32_t Packed(const int src[4]) {
  return 0xff000000u | (static_cast<std::uint32_t>(src[0]) << 16) | (static_cast<std::uint32_t>(src[1]) << 8) |
         static_cast<std::uint32_t>(src[2]);
}

// Straight alpha over the pixel, in whole numbers.
void Blend(std::uint32_t& pixel, const int src[4]) {
  const int alpha = src[3];
  if (alpha <= 0) return;
  if (alpha >= 255) {
    pixel = Packed(src);
    return;
  }
  const int keep = 255 - alpha;
  // Adding 127 rounds to nearest: 200 over 100 at alpha 128 is (25600 + 12700 + 127) / 255, which
  // gives 150.
  auto mix = [&](int s, int d) { return static_cast<std::uint32_t>((s * alpha + d * keep + 127) / 255); };
  const int dr = static_cast<int>((pixel >> 16) & 0xff), dg = static_cast<int>((pixel >> 8) & 0xff);
  const int db = static_cast<int>(pixel & 0xff), da = static_cast<int>(pixel >> 24);
  // The sum can't pass 255, because the second part is at most keep.
  const auto outA = static_cast<std::uint32_t>(alpha + (da * keep + 127) / 255);
  pixel = (outA << 24) | (mix(src[0], dr) << 16) | (mix(src[1], dg) << 8) | mix(src[2], db);
}

void FillOne(SDL_Surface& surface, const SDL_Rect& clip, const SDL_Vertex& v0, SDL_Vertex v1, SDL_Vertex v2) {
  Point a{v0.position.x, v0.position.y}, b{v1.position.x, v1.position.y}, c{v2.position.x, v2.position.y};
  float area = Edge(a, b, c);
  // A flat triangle covers nothing and would divide by zero below; a non-finite area has no usable
  // bounds.
  if (area == 0 || !std::isfinite(area)) return;
  // Swapping two corners makes the three edge functions positive inside. The vertices swap too, so
  // colours stay with their corners.
  if (area < 0) {
    std::swap(b, c);
    std::swap(v1, v2);
    area = -area;
  }
  // The bounding box is cut to the clip; x1 and y1 are exclusive.
  const int x0 = std::max(clip.x, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
  const int x1 = std::min(clip.x + clip.w, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
  const int y0 = std::max(clip.y, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
  const int y1 = std::min(clip.y + clip.h, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
  if (x0 >= x1 || y0 >= y1) return;
  // Each flag is named after the corner opposite its edge, as that edge function is also the
  // corner's colour weight.
  const bool ownA = OwnsEdge(b, c), ownB = OwnsEdge(c, a), ownC = OwnsEdge(a, b);
  const float inv = 1.f / area;
  const float colour0[4] = {Channel(v0.color.r), Channel(v0.color.g), Channel(v0.color.b), Channel(v0.color.a)};
  const float colour1[4] = {Channel(v1.color.r), Channel(v1.color.g), Channel(v1.color.b), Channel(v1.color.a)};
  const float colour2[4] = {Channel(v2.color.r), Channel(v2.color.g), Channel(v2.color.b), Channel(v2.color.a)};
  const bool uniform = std::equal(colour0, colour0 + 4, colour1) && std::equal(colour0, colour0 + 4, colour2);
  const Point edges[3][2] = {{b, c}, {c, a}, {a, b}};
  for (int y = y0; y < y1; ++y) {
    const float py = static_cast<float>(y) + 0.5f;
    // The span of centres this row can hold, from where each edge crosses
    // it (a pixel of slack either side); the exact test below decides.
    float lo = static_cast<float>(x0), hi = static_cast<float>(x1);
    for (const auto& e : edges) {
      const float dy = e[1].y - e[0].y;
      // A horizontal edge sets no limit along the row, and dividing by its dy would fail.
      if (dy == 0) continue;
      // For the edge from (4,0) to (0,4), the row centre at y 0.5 is crossed at x 3.5, so hi
      // becomes 4.5.
      const float cross = e[0].x + (e[1].x - e[0].x) * (py - e[0].y) / dy;
      // Inside lies where the edge function grows: to the left of a downward edge.
      if (dy > 0)
        hi = std::min(hi, cross + 1);
      else
        lo = std::max(lo, cross - 1);
    }
    const int from = std::max(x0, static_cast<int>(std::floor(lo)));
    const int to = std::min(x1, static_cast<int>(std::ceil(hi)));
    // The pitch counts bytes, so the row offset is added before the cast to pixels.
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) + y * surface.pitch);
    auto inside = [&](int x) {
      const Point p{static_cast<float>(x) + 0.5f, py};
      return Inside(Edge(b, c, p), ownA) && Inside(Edge(c, a, p), ownB) && Inside(Edge(a, b, p), ownC);
    };
    // A triangle's row is one run: find its ends exactly, fill between.
    int first = from, last = to - 1;
    while (first <= last && !inside(first)) ++first;
    while (last >= first && !inside(last)) --last;
    // A thin sliver can cross a row without covering a pixel centre.
    if (first > last) continue;
    if (uniform) {
      int src[4];
      for (int i = 0; i < 4; ++i) src[i] = static_cast<int>(colour0[i]);
      if (src[3] >= 255) {
        std::fill(row + first, row + last + 1, Packed(src));
        continue;
      }
      for (int x = first; x <= last; ++x) Blend(row[x], src);
      continue;
    }
    const Point start{static_cast<float>(first) + 0.5f, py};
    // Edge functions are linear, so moving one pixel right adds a constant. That replaces three
    // full evaluations per pixel.
    float wa = Edge(b, c, start), wb = Edge(c, a, start), wc = Edge(a, b, start);
    const float stepA = -(c.y - b.y), stepB = -(a.y - c.y), stepC = -(b.y - a.y);
    for (int x = first; x <= last; ++x, wa += stepA, wb += stepB, wc += stepC) {
      int src[4];
      for (int i = 0; i < 4; ++i) {
        // The three weights add up to the area, so multiplying by its inverse gives a weighted
        // average.
        const float v = (wa * colour0[i] + wb * colour1[i] + wc * colour2[i]) * inv;
        // v is never negative, so adding a half rounds; lround would be a call per channel per pixel.
        src[i] = std::clamp(static_cast<int>(v + 0.5f), 0, 255);  // NOLINT(bugprone-incorrect-roundings)
      }
      Blend(row[x], src);
    }
  }
}

}  // namespace

void FillTrianglesOver(SDL_Surface& surface, const SDL_Rect& clip, std::span<const SDL_Vertex> vertices,
                       std::span<const int> indices) {
  // Blend and Packed assume this channel order, so another format is left untouched.
  if (surface.format->format != SDL_PIXELFORMAT_ARGB8888) return;
  SDL_Rect bounds{0, 0, surface.w, surface.h};
  SDL_Rect area;
  // Cutting the clip to the surface keeps FillOne's writes within its pixels.
  if (!SDL_IntersectRect(&bounds, &clip, &area)) return;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const auto at = [&](std::size_t k) -> const SDL_Vertex* {
      const int index = indices[k];
      // One index out of range skips its triangle and leaves the rest of the batch to be drawn.
      return index >= 0 && static_cast<std::size_t>(index) < vertices.size()
                 ? &vertices[static_cast<std::size_t>(index)]
                 : nullptr;
    };
    const SDL_Vertex *a = at(i), *b = at(i + 1), *c = at(i + 2);
    if (a && b && c) FillOne(surface, area, *a, *b, *c);
  }
}

}  // namespace engine
