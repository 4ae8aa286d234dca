// The line's triangles: coverage of the stroke, round ends, and the baked
// copy a mesh collider picks with.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <functional>
#include <map>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/line_mesh.h"
#include "engine/render/line_renderer.h"
#include "engine/render/render_system.h"
#include "tests/render/render_test_support.h"

using namespace engine;

namespace {

bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  auto side = [](glm::vec2 u, glm::vec2 v, glm::vec2 w) {
    return (v.x - u.x) * (w.y - u.y) - (v.y - u.y) * (w.x - u.x);
  };
  const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
  return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
}

bool Covers(const LineMesh& m, glm::vec2 p) {
  for (std::size_t i = 0; i + 2 < m.triangles.size(); i += 3)
    if (InTriangle(p, glm::vec2(m.positions[static_cast<std::size_t>(m.triangles[i])]),
                   glm::vec2(m.positions[static_cast<std::size_t>(m.triangles[i + 1])]),
                   glm::vec2(m.positions[static_cast<std::size_t>(m.triangles[i + 2])])))
      return true;
  return false;
}

TEST(LineMesh, CoversTheStrokeWithRoundJoinsAndCaps) {
  // An L: right along x, then up. Width 1, so the stroke is 0.5 either side.
  LineMeshOptions o;
  o.width = 1;
  o.roundSegments = 16;
  LineMesh m;
  BuildLineMesh({{0, 0, 0}, {4, 0, 0}, {4, 3, 0}}, o, m);
  struct Probe {
    glm::vec2 p;
    bool inside;
    const char* what;
  };
  const Probe probes[] = {
      {{2, 0.45f}, true, "inside the first segment"},
      {{2, 0.55f}, false, "just past its edge"},
      {{-0.4f, 0}, true, "inside the round start cap"},
      {{-0.4f, 0.4f}, false, "outside the cap's curve (a square cap would hold it)"},
      {{4.3f, -0.3f}, true, "inside the round outer corner"},
      {{4.45f, -0.45f}, false, "past the round corner (a mitre would hold it)"},
      {{4, 3.45f}, true, "inside the end cap"},
      {{3.6f, 1.5f}, true, "inside the second segment"},
      {{2, 2}, false, "inside the bend, off the line"},
  };
  for (const Probe& pr : probes) EXPECT_EQ(Covers(m, pr.p), pr.inside) << pr.what;
}

TEST(LineMesh, ColoursRunFromStartToEndAndWidthFollowsTheCurve) {
  LineMeshOptions o;
  o.width = 2;
  o.widthCurve = {1, 0.25f};
  o.startColor = Color::Black();
  o.endColor = Color::White();
  LineMesh m;
  BuildLineMesh({{0, 0, 0}, {10, 0, 0}}, o, m);
  float startHalf = 0, endHalf = 0;
  for (std::size_t i = 0; i < m.positions.size(); ++i) {
    const glm::vec3 p = m.positions[i];
    if (std::abs(p.x) < 1e-4f) startHalf = std::max(startHalf, std::abs(p.y));
    if (std::abs(p.x - 10) < 1e-4f) endHalf = std::max(endHalf, std::abs(p.y));
    // Colour follows the distance along the line (caps take their end's colour).
    const float t = std::clamp(p.x / 10, 0.f, 1.f);
    EXPECT_NEAR(m.colors[i].r, t, 1e-4);
  }
  EXPECT_NEAR(startHalf, 1, 1e-4);
  EXPECT_NEAR(endHalf, 0.25f, 1e-4);
  EXPECT_FLOAT_EQ(SampleWidthCurve({1, 0.25f}, 0.5f), 0.625f);
}

TEST(LineMesh, DegenerateInputs) {
  LineMeshOptions o;
  LineMesh m;
  BuildLineMesh({}, o, m);
  EXPECT_TRUE(m.triangles.empty());
  // Repeated points collapse to one: a round dot, not a crash or a NaN.
  BuildLineMesh({{1, 1, 0}, {1, 1, 0}, {1, 1, 0}}, o, m);
  ASSERT_FALSE(m.triangles.empty());
  EXPECT_TRUE(Covers(m, {1.04f, 1}));
  for (const glm::vec3& p : m.positions) EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y));
}

// A drawn line becomes pickable: the baked mesh goes into a MeshCollider on
// the same object, which may have moved since the points were set.
TEST(LineMesh, BakedMeshMakesTheLinePickable) {
  render_test::CameraWorld scene({540, 960}, 54);
  GameObject* o = scene.Add("line", {1, 2, 0});
  auto* line = o->AddComponent<LineRenderer>();
  line->width = 0.4f;
  line->SetPositions({{-2, 0, 0}, {2, 0, 0}, {2, 3, 0}});  // world points
  auto* collider = o->AddComponent<MeshCollider>();
  line->BakeMesh(collider->vertices, collider->triangles);
  auto pick = [&](glm::vec2 world) {
    const glm::vec3 screen = scene.camera->WorldToScreenPoint({world, 0});
    const auto hit = Physics::Raycast(scene.camera->ScreenPointToRay(glm::vec2(screen)));
    return hit && hit->collider == collider;
  };
  EXPECT_TRUE(pick({0, 0.15f}));
  EXPECT_TRUE(pick({2.1f, 1.5f}));
  EXPECT_FALSE(pick({0, 0.4f}));
  EXPECT_FALSE(pick({1, 2}));  // the object's own position is not on the line
}

// A drawn line keeps its mesh between frames; whatever it is built from may
// change after that, and the next frame must show the change. Each case
// draws a line, changes it, and compares the frame with a line made afresh
// in its final state.
struct LineEdit {
  const char* what;
  std::function<void(LineRenderer&)> change;
};
void PrintTo(const LineEdit& c, std::ostream* os) { *os << c.what; }

class CachedLineMesh : public ::testing::TestWithParam<LineEdit> {
 protected:
  static LineRenderer* AddLine(render_test::CameraWorld& scene) {
    auto* line = scene.Add("line", {0.1f, 0.2f, 0})->AddComponent<LineRenderer>();
    line->width = 0.2f;
    line->SetPositions({{-0.4f, -0.3f, 0}, {0.2f, 0.1f, 0}, {0.4f, -0.2f, 0}});
    return line;
  }
  static std::vector<Vertex> Drawn(render_test::CameraWorld& scene) {
    DrawList list;
    RenderSystem::Of(scene.world).BuildFrame(scene.world, list, scene.size);
    std::vector<Vertex> all;
    for (const DrawList::Item& item : list.items()) {
      const auto v = list.VerticesOf(item);
      all.insert(all.end(), v.begin(), v.end());
    }
    return all;
  }
  static void ExpectSame(const std::vector<Vertex>& a, const std::vector<Vertex>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
      EXPECT_EQ(a[i].position, b[i].position) << "vertex " << i;
      EXPECT_EQ(a[i].color, b[i].color) << "vertex " << i;
    }
  }
};

TEST_P(CachedLineMesh, RemeshesAfterTheChange) {
  render_test::CameraWorld cached;
  LineRenderer* line = AddLine(cached);
  const std::vector<Vertex> before = Drawn(cached);
  GetParam().change(*line);
  const std::vector<Vertex> after = Drawn(cached);

  render_test::CameraWorld fresh;
  GetParam().change(*AddLine(fresh));
  SCOPED_TRACE(GetParam().what);
  ExpectSame(after, Drawn(fresh));
  EXPECT_FALSE(after.size() == before.size() && std::equal(after.begin(), after.end(), before.begin(),
                                                           [](const Vertex& x, const Vertex& y) {
                                                             return x.position == y.position && x.color == y.color;
                                                           }))
      << "the change shows on screen";
}

INSTANTIATE_TEST_SUITE_P(
    Edits, CachedLineMesh,
    ::testing::Values(LineEdit{"one point moved",
                               [](LineRenderer& l) {
                                 l.SetPosition(1, {0.3f, 0.35f, 0});
                               }},
                      LineEdit{"a point added",
                               [](LineRenderer& l) {
                                 l.SetPositionCount(4);
                                 l.SetPosition(3, {0.5f, 0.4f, 0});
                               }},
                      LineEdit{"the points replaced",
                               [](LineRenderer& l) {
                                 l.SetPositions({{0, 0, 0}, {0.3f, 0.3f, 0}});
                               }},
                      LineEdit{"wider", [](LineRenderer& l) { l.width = 0.35f; }},
                      LineEdit{"shaped along its length",
                               [](LineRenderer& l) {
                                 l.widthCurve = {1.f, 0.3f};
                               }},
                      LineEdit{"tinted", [](LineRenderer& l) { l.color = Color::Hex(0xff4f5e); }},
                      LineEdit{"its end colour", [](LineRenderer& l) { l.endColor = Color::Hex(0x5ccf2e); }},
                      LineEdit{"in local space, its object moved",
                               [](LineRenderer& l) {
                                 l.useWorldSpace = false;
                                 l.transform().SetPosition({-0.2f, 0.1f, 0});
                               }}),
    [](const ::testing::TestParamInfo<LineEdit>& edit) { return "Case" + std::to_string(edit.index); });

}  // namespace

// Round parts drawn for the screen get only the pieces their size needs: the
// edge stays within the tolerance of the true curve, with no piece to spare,
// and never fewer than the minimum. Radii are in pixels (one unit a pixel).
struct RoundCase {
  const char* what;
  std::vector<glm::vec3> points;  // one point: a dot; two: a stroke with two caps
  float radius;
};
void PrintTo(const RoundCase& c, std::ostream* os) { *os << c.what; }

class RoundPieces : public ::testing::TestWithParam<RoundCase> {
 protected:
  static constexpr float kTolerance = 0.25f;
  // The farthest any outside edge of the mesh strays from the ideal shape:
  // everything within `radius` of the line's centre segment.
  static float EdgeError(const LineMesh& m, glm::vec2 a, glm::vec2 b, float radius) {
    std::map<std::pair<int, int>, int> uses;
    for (std::size_t i = 0; i < m.triangles.size(); i += 3)
      for (int k = 0; k < 3; ++k) {
        const int u = m.triangles[i + k], v = m.triangles[i + (k + 1) % 3];
        ++uses[{std::min(u, v), std::max(u, v)}];
      }
    auto distance = [&](glm::vec2 p) {
      const glm::vec2 ab = b - a;
      const float t = glm::dot(ab, ab) > 0 ? std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.f, 1.f) : 0.f;
      return glm::length(p - (a + t * ab));
    };
    float worst = 0;
    for (const auto& [edge, count] : uses) {
      if (count != 1) continue;
      const glm::vec2 p(m.positions[static_cast<std::size_t>(edge.first)]);
      const glm::vec2 q(m.positions[static_cast<std::size_t>(edge.second)]);
      for (int s = 0; s <= 64; ++s) worst = std::max(worst, std::abs(distance(glm::mix(p, q, s / 64.f)) - radius));
    }
    return worst;
  }
};

TEST_P(RoundPieces, EdgeStaysWithinTheToleranceWithNoPieceToSpare) {
  const RoundCase& c = GetParam();
  LineMeshOptions o;
  o.width = 2 * c.radius;
  o.roundTolerance = kTolerance;
  LineMesh m;
  BuildLineMesh(c.points, o, m);
  const bool dot = c.points.size() == 1;
  // A dot is a fan of pieces; a stroke is four triangles and its two caps.
  const int pieces = dot ? static_cast<int>(m.triangles.size() / 3) : static_cast<int>(m.triangles.size() / 3 - 4) / 2;
  const int minimum = dot ? 2 * kMinRoundPieces : kMinRoundPieces;
  EXPECT_GE(pieces, minimum);
  const float error = EdgeError(m, glm::vec2(c.points.front()), glm::vec2(c.points.back()), c.radius);
  EXPECT_LE(error, kTolerance * 1.01f) << pieces << " pieces";
  // Had it a piece fewer, the edge would stray past the tolerance: a curve
  // cut finer than needed strays well under it.
  if (pieces > minimum) {
    EXPECT_GE(error, kTolerance / 2) << pieces << " pieces";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, RoundPieces,
    ::testing::Values(RoundCase{"a hairline's caps", {{0, 0, 0}, {20, 0, 0}}, 0.6f},
                      RoundCase{"a thin line's caps", {{0, 0, 0}, {20, 0, 0}}, 3},
                      RoundCase{"a thick line's caps", {{0, 0, 0}, {20, 5, 0}}, 30},
                      RoundCase{"a huge line's caps", {{0, 0, 0}, {300, 0, 0}}, 400},
                      RoundCase{"a speck", {{5, 5, 0}}, 0.4f},
                      RoundCase{"a small dot", {{5, 5, 0}}, 6},
                      RoundCase{"a card-sized dot", {{5, 5, 0}}, 75},
                      RoundCase{"a dot filling the screen", {{5, 5, 0}}, 900}));

TEST(RoundPieces, ThickerNeedsMoreWithinTheLimits) {
  constexpr float tolerance = 0.25f;
  EXPECT_EQ(RoundPiecesPerHalfTurn(1, tolerance), kMinRoundPieces);
  int previousCap = 0, previousDot = 0;
  for (float radius : {1.f, 4.f, 16.f, 64.f, 256.f}) {
    const int cap = RoundPiecesPerHalfTurn(radius, tolerance), dot = DotPieces(radius, tolerance);
    EXPECT_GE(cap, previousCap) << radius;
    EXPECT_GE(dot, previousDot) << radius;
    // A dot's free corners need fewer pieces than the same circle of inscribed chords.
    if (cap > kMinRoundPieces) {
      EXPECT_LT(dot, 2 * cap) << radius;
    }
    previousCap = cap;
    previousDot = dot;
  }
  EXPECT_GT(previousCap, 4 * kMinRoundPieces);
  EXPECT_EQ(RoundPiecesPerHalfTurn(1e7f, tolerance), kMaxRoundPieces);
  // Nothing to fit against: the minimum, never a division by zero.
  for (float bad : {0.f, -1.f, std::nanf("")}) {
    EXPECT_EQ(RoundPiecesPerHalfTurn(bad, tolerance), kMinRoundPieces);
    EXPECT_EQ(RoundPiecesPerHalfTurn(10, bad), kMinRoundPieces);
    EXPECT_EQ(DotPieces(bad, tolerance), 2 * kMinRoundPieces);
  }
}
