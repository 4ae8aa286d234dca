/*
 * Cuts an outline into convex pieces in stages: points are welded and flat corners dropped, the
 * rest is clipped into triangles, and triangles are joined greedily while the result stays convex.
 * From the clipping on, pieces are lists of indices into the cleaned outline, so a shared edge is
 * found by comparing integers; positions return only at the end. The stages after cleaning rely on
 * counter-clockwise order, where a left turn is a convex corner.
 */
#include "engine/physics2d/polygon_decomposition.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

using Triangle = std::array<int, 3>;
using IndexPolygon = std::vector<int>;

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// Positive when a -> b -> c turns left.
float Turn(glm::vec2 a, glm::vec2 b, glm::vec2 c) { return Cross(b - a, c - b); }

float Extent(std::span<const glm::vec2> points) {
  if (points.empty()) return 0;
  glm::vec2 lo = points.front(), hi = points.front();
  for (glm::vec2 p : points) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return std::max(hi.x - lo.x, hi.y - lo.y);
}

// Cross products grow with the square of the outline's size, so flatness is judged relative to it.
float FlatTolerance(std::span<const glm::vec2> points) {
  const float e = Extent(points);
  // An outline 10 across gets 1e-4 and one 0.1 across gets 1e-8, so scaling a shape does not
  // change which corners count as flat.
  return 1e-6f * e * e;
}

// The index wraps past the end, so i + 1 after the last corner gives the first. The container must
// not be empty, or the modulo divides by zero.
template <typename Container>
auto Wrap(const Container& c, std::size_t i) {
  return c[i % c.size()];
}

void DropFlatCorners(Outline2D& points, float tolerance) {
  bool removed = true;
  // Removing a corner changes the turn at both its neighbours, so the scan starts over after each
  // removal. An outline that is flat throughout shrinks to two points, which the caller rejects by
  // size.
  while (removed && points.size() >= 3) {
    removed = false;
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
      if (std::abs(Turn(points[(i + n - 1) % n], points[i], points[(i + 1) % n])) <= tolerance) {
        points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
        removed = true;
        break;
      }
    }
  }
}

bool InsideOrOnTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  // Needs a, b, c counter-clockwise. Points on an edge count as inside, so a cut never runs
  // through another corner.
  return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

bool IsEar(const Outline2D& v, const std::vector<int>& ring, std::size_t i, float tolerance) {
  const std::size_t n = ring.size();
  const int p = ring[(i + n - 1) % n], c = ring[i], x = ring[(i + 1) % n];
  // Rejecting right turns here also guarantees the counter-clockwise triangle that the inside test
  // needs.
  if (Turn(v[p], v[c], v[x]) <= tolerance) return false;
  for (int q : ring) {
    // The comparison is by index, so a different corner lying at the same position as one of these
    // three still blocks the ear.
    if (q == p || q == c || q == x) continue;
    if (InsideOrOnTriangle(v[q], v[p], v[c], v[x])) return false;
  }
  return true;
}

// Ear clipping on a counter-clockwise outline. Empty if it gets stuck (crossing edges).
std::vector<Triangle> Triangulate(const Outline2D& v, float tolerance) {
  std::vector<int> ring(v.size());
  std::iota(ring.begin(), ring.end(), 0);
  std::vector<Triangle> triangles;
  // Each pass removes exactly one corner or gives up, so the loop ends. Five corners take two cuts
  // and leave three, giving at most three triangles.
  while (ring.size() > 3) {
    bool clipped = false;
    const std::size_t n = ring.size();
    for (std::size_t i = 0; i < n && !clipped; ++i) {
      const int p = ring[(i + n - 1) % n], c = ring[i], x = ring[(i + 1) % n];
      // A corner left flat by earlier cuts has no area to give: drop it.
      const bool flat = std::abs(Turn(v[p], v[c], v[x])) <= tolerance;
      if (!flat && !IsEar(v, ring, i, tolerance)) continue;
      if (!flat) triangles.push_back({p, c, x});
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
    }
    if (!clipped) return {};
  }
  // Reads three entries without a check, so the outline must have at least three corners. A flat
  // remainder adds no triangle.
  if (Turn(v[ring[0]], v[ring[1]], v[ring[2]]) > tolerance) triangles.push_back({ring[0], ring[1], ring[2]});
  return triangles;
}

float PolygonArea(const Outline2D& v, const IndexPolygon& poly) {
  float twice = 0;
  // Shoelace sum: the unit square (0,0), (1,0), (1,1), (0,1) gives 0 + 1 + 1 + 0 = 2, halved to 1.
  for (std::size_t i = 0; i < poly.size(); ++i) twice += Cross(v[poly[i]], v[Wrap(poly, i + 1)]);
  return twice / 2;
}

bool IsConvexIndexed(const Outline2D& v, const IndexPolygon& poly, float tolerance) {
  const std::size_t n = poly.size();
  for (std::size_t i = 0; i < n; ++i)
    if (Turn(v[poly[(i + n - 1) % n]], v[poly[i]], v[poly[(i + 1) % n]]) < -tolerance) return false;
  return true;
}

// Joins two pieces across an edge they share, if the result stays convex and small enough.
bool TryMerge(const Outline2D& v, const IndexPolygon& a, const IndexPolygon& b, std::size_t maxCorners, float tolerance,
              IndexPolygon& merged) {
  // The two ends of the shared edge are in both pieces and are kept once: two triangles make 3 + 3
  // - 2 = 4 corners.
  if (a.size() + b.size() - 2 > maxCorners) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const int from = a[i], to = Wrap(a, i + 1);
    for (std::size_t j = 0; j < b.size(); ++j) {
      // Both pieces run counter-clockwise, so a shared edge appears in opposite directions: from
      // -> to in a, to -> from in b.
      if (b[j] != to || Wrap(b, j + 1) != from) continue;
      merged.clear();
      // With a = {0, 1, 2} and b = {0, 2, 3} the shared edge is 2 -> 0 in a. This loop yields 0,
      // 1, 2 and the next adds 3, so the order stays counter-clockwise.
      for (std::size_t k = 0; k < a.size(); ++k) merged.push_back(Wrap(a, i + 1 + k));  // to ... from
      for (std::size_t k = 2; k < b.size(); ++k) merged.push_back(Wrap(b, j + k));      // past from ... before to
      return IsConvexIndexed(v, merged, tolerance);
    }
  }
  return false;
}

// Greedy joining of neighbouring triangles into larger convex pieces.
std::vector<IndexPolygon> MergeTriangles(const Outline2D& v, const std::vector<Triangle>& triangles,
                                         std::size_t maxCorners, float tolerance) {
  std::vector<IndexPolygon> pieces;
  for (const Triangle& t : triangles) pieces.push_back({t[0], t[1], t[2]});
  IndexPolygon merged;
  bool joined = true;
  // Every join shortens the list by one and restarts the search, so the loop ends and a grown
  // piece is tried against the others again. As j is above i, erasing j leaves piece i in place.
  while (joined) {
    joined = false;
    for (std::size_t i = 0; i < pieces.size() && !joined; ++i) {
      for (std::size_t j = i + 1; j < pieces.size() && !joined; ++j) {
        if (!TryMerge(v, pieces[i], pieces[j], maxCorners, tolerance, merged)) continue;
        pieces[i] = merged;
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
        joined = true;
      }
    }
  }
  return pieces;
}

}  // namespace

float SignedArea(std::span<const glm::vec2> outline) {
  float twice = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) twice += Cross(outline[i], outline[(i + 1) % outline.size()]);
  return twice / 2;
}

bool IsConvex(std::span<const glm::vec2> outline) {
  const std::size_t n = outline.size();
  if (n < 3) return false;
  const float tolerance = FlatTolerance(outline);
  // Only a mix of left and right turns makes the outline concave, which is why either winding
  // passes.
  bool left = false, right = false;
  for (std::size_t i = 0; i < n; ++i) {
    const float t = Turn(outline[(i + n - 1) % n], outline[i], outline[(i + 1) % n]);
    left = left || t > tolerance;
    right = right || t < -tolerance;
  }
  return !(left && right);
}

Outline2D CleanOutline(std::span<const glm::vec2> outline, float weldDistance) {
  Outline2D points;
  // Each point is measured against the last one kept, so a run of tiny steps is thinned, not lost:
  // at distance 1, x = 0, 0.6, 1.2 keeps 0 and 1.2. The loop after it removes end points that
  // repeat the first, so a closed outline is accepted too.
  for (glm::vec2 p : outline)
    if (points.empty() || glm::distance(p, points.back()) > weldDistance) points.push_back(p);
  while (points.size() > 1 && glm::distance(points.front(), points.back()) <= weldDistance) points.pop_back();
  DropFlatCorners(points, FlatTolerance(points));
  if (points.size() < 3) return {};
  if (SignedArea(points) < 0) std::reverse(points.begin(), points.end());
  return points;
}

Outline2D ConvexHull(std::span<const glm::vec2> points) {
  Outline2D sorted(points.begin(), points.end());
  std::sort(sorted.begin(), sorted.end(),
            [](glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  // Equal points are neighbours after the sort, which unique needs to find them all.
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  if (sorted.size() < 3) return {};
  // Andrew's monotone chain: lower hull left to right, then upper hull back.
  Outline2D hull(2 * sorted.size());
  // Number of corners on the stack. A corner is popped unless it makes a strict left turn, so
  // points along a straight side are left out.
  std::size_t k = 0;
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    while (k >= 2 && Cross(hull[k - 1] - hull[k - 2], sorted[i] - hull[k - 2]) <= 0) --k;
    hull[k++] = sorted[i];
  }
  // The rightmost point is already on the stack, so the way back starts one before it. The limit k
  // + 1 keeps this pass from popping the lower hull.
  for (std::size_t i = sorted.size() - 1, lower = k + 1; i > 0; --i) {
    while (k >= lower && Cross(hull[k - 1] - hull[k - 2], sorted[i - 1] - hull[k - 2]) <= 0) --k;
    hull[k++] = sorted[i - 1];
  }
  // The way back ends on the leftmost point again, so the last entry repeats the first. Points all
  // on one line leave two here.
  hull.resize(k - 1);
  if (hull.size() < 3) return {};
  return hull;
}

std::vector<Outline2D> DecomposeConvex(std::span<const glm::vec2> outline, std::size_t maxCorners) {
  if (maxCorners < 3) return {};
  const Outline2D clean = CleanOutline(outline, 1e-5f * Extent(outline));
  if (clean.size() < 3) return {};
  const float tolerance = FlatTolerance(clean);
  const float area = SignedArea(clean);
  // The lobes of a figure of eight wind opposite ways and can cancel to nothing. A positive area
  // is also what the relative check below is measured against.
  if (area <= tolerance) return {};
  if (clean.size() <= maxCorners && IsConvex(clean)) return {clean};

  const std::vector<Triangle> triangles = Triangulate(clean, tolerance);
  float covered = 0;
  for (const Triangle& t : triangles) covered += PolygonArea(clean, {t[0], t[1], t[2]});
  // Ear clipping can finish on an outline that crosses itself; its triangles then overlap.
  if (triangles.empty() || std::abs(covered - area) > 1e-3f * area) return {};

  std::vector<Outline2D> pieces;
  for (const IndexPolygon& poly : MergeTriangles(clean, triangles, maxCorners, tolerance)) {
    Outline2D piece;
    for (int i : poly) piece.push_back(clean[static_cast<std::size_t>(i)]);
    pieces.push_back(std::move(piece));
  }
  return pieces;
}

}  // namespace engine
