/*
 * Tests the splitting of outlines into convex pieces and the convex hull. The main test takes each
 * outline through DecomposeConvex and checks the pieces in two ways: their areas must add up to
 * the outline's, and sample points must lie in exactly as many pieces as the outline itself
 * allows. Other tests cover outlines that stay whole, outlines that give nothing, and the hull's
 * corners and winding.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/physics2d/polygon_decomposition.h"

namespace {

using engine::Outline2D;

// Even-odd rule, for checking the pieces against the outline they came from.
bool InsideOutline(const Outline2D& outline, glm::vec2 p) {
  bool inside = false;
  // j trails i by one and starts at the last corner, which closes the outline. For an empty
  // outline the start value wraps round, but the loop body does not run and the answer is false.
  for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
    const glm::vec2 a = outline[i], b = outline[j];
    // The first test holds only when the edge's ends lie on different sides of p.y, so b.y - a.y
    // cannot be zero in the division. Each edge crossed to the right of p flips the answer.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

// Outer and inner corners alternate at steps of 180 / tips degrees, counter-clockwise: 5 tips give
// 10 corners 36 degrees apart. With equal radii the result is a regular polygon, so Star(6, 1, 1)
// has twelve sides.
Outline2D Star(int tips, float outer, float inner) {
  Outline2D star;
  for (int i = 0; i < 2 * tips; ++i) {
    const float angle = std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(tips);
    const float r = i % 2 == 0 ? outer : inner;
    star.push_back({r * std::cos(angle), r * std::sin(angle)});
  }
  return star;
}

Outline2D Reversed(Outline2D o) {
  std::reverse(o.begin(), o.end());
  return o;
}

struct OutlineCase {
  const char* name;
  Outline2D outline;
  std::size_t maxCorners;
};

TEST(PolygonDecomposition, PiecesAreConvexSmallAndTileTheOutlineExactly) {
  const Outline2D ell = {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};
  const Outline2D comb = {{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1},
                          {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
  // The clockwise L has a negative signed area, yet its pieces must come out positive. The last
  // twelve-sided case is convex already and is split just because 12 corners exceed its limit of
  // 4.
  const OutlineCase cases[] = {
      {"L shape", ell, 8},
      {"L shape clockwise", Reversed(ell), 8},
      {"comb", comb, 8},
      {"five-point star", Star(5, 2, 0.8f), 8},
      {"twelve-sided convex", Star(6, 1, 1), 8},
      {"twelve-sided convex, four corners at most", Star(6, 1, 1), 4},
      {"square with a repeated corner", {{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}}, 8},
  };
  for (const OutlineCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto pieces = engine::DecomposeConvex(c.outline, c.maxCorners);
    ASSERT_FALSE(pieces.empty());
    float area = 0;
    for (const Outline2D& piece : pieces) {
      EXPECT_LE(piece.size(), c.maxCorners);
      EXPECT_GE(piece.size(), 3u);
      EXPECT_TRUE(engine::IsConvex(piece));
      EXPECT_GT(engine::SignedArea(piece), 0.f);
      area += engine::SignedArea(piece);
    }
    // The L has an area of 3 + 2 = 5. The sum alone would miss an overlap that makes up for a gap
    // of the same size, hence the sampling below.
    EXPECT_NEAR(area, std::abs(engine::SignedArea(c.outline)), 1e-4f);
    // Sample points off the grid lines: inside the outline means inside exactly one piece.
    for (float x = -2.43f; x < 5.5f; x += 0.21f) {
      for (float y = -2.37f; y < 3.5f; y += 0.19f) {
        int covering = 0;
        for (const Outline2D& piece : pieces) covering += InsideOutline(piece, {x, y}) ? 1 : 0;
        ASSERT_EQ(covering, InsideOutline(c.outline, {x, y}) ? 1 : 0) << "at " << x << ", " << y;
      }
    }
  }
}

TEST(PolygonDecomposition, ConvexOutlineWithinTheLimitStaysOnePiece) {
  const auto pieces = engine::DecomposeConvex(Outline2D{{0, 0}, {2, 0}, {2, 1}, {0, 1}});
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0].size(), 4u);
}

TEST(PolygonDecomposition, OutlinesWithoutAreaOrThatCrossThemselvesGiveNothing) {
  // The bow tie's signed area is 1, so a check for zero area would let it through and the crossing
  // itself must be found. The figure of eight has two lobes that cancel to 0.
  const OutlineCase cases[] = {
      {"two points", {{0, 0}, {1, 0}}, 8},
      {"all on a line", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, 8},
      {"bow tie", {{0, 0}, {2, 2}, {2, 0}, {0, 3}}, 8},
      {"figure of eight", {{0, 0}, {2, 2}, {4, 0}, {4, 2}, {2, 0}, {0, 2}}, 8},
  };
  for (const OutlineCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(engine::DecomposeConvex(c.outline, c.maxCorners).empty());
  }
}

TEST(PolygonDecomposition, ConvexHullDropsInnerAndCollinearPointsAndWindsCounterClockwise) {
  // Two points lie inside, (1, 1) and (0.5, 0.5), and two on the sides, (1, 0) and (1, 2). That
  // leaves the 2x2 square; its area of +4 also shows the winding, as clockwise would give -4.
  const Outline2D points = {{0, 0}, {1, 0}, {2, 0}, {1, 1}, {2, 2}, {0, 2}, {1, 2}, {0.5f, 0.5f}};
  const Outline2D hull = engine::ConvexHull(points);
  EXPECT_EQ(hull.size(), 4u);
  EXPECT_NEAR(engine::SignedArea(hull), 4.f, 1e-6f);
}

}  // namespace
