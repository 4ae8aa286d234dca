/*
 * Maps each polygon, circle and edge into the body's frame through toBody_ and makes fixtures of
 * those that pass the size checks. Polygons go through AddBodyPolygon, which welds corners and
 * splits outlines with too many of them; circles and edges are checked where they are mapped. What
 * passes ends in Create, which applies the shared material and gathers the result in fixtures_,
 * while a rejected shape only raises skipped_.
 */
#include "engine/physics2d/detail/fixture_builder.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cstdint>

namespace engine::physics2d_detail {
namespace {

// Corners closer than this are one corner to Box2D.
Outline2D Weld(const Outline2D& corners) {
  Outline2D kept;
  for (glm::vec2 c : corners) {
    // Measured against all kept corners, not just the previous one, so a closing corner that
    // repeats the first is dropped too.
    const bool near =
        std::any_of(kept.begin(), kept.end(), [&](glm::vec2 k) { return glm::distance(c, k) < b2_linearSlop; });
    if (!near) kept.push_back(c);
  }
  return kept;
}

}  // namespace

void FixtureBuilder::AddPolygon(std::span<const glm::vec2> convexCorners) {
  Outline2D mapped;
  mapped.reserve(convexCorners.size());
  for (glm::vec2 c : convexCorners) mapped.push_back(toBody_.Apply(c));
  AddBodyPolygon(mapped);
}

void FixtureBuilder::AddBodyPolygon(const Outline2D& corners) {
  const bool finite = std::all_of(corners.begin(), corners.end(), [](glm::vec2 c) { return IsFinite(c); });
  // A corner that isn't finite empties the outline, so the check below counts it as skipped.
  const Outline2D welded = finite ? Weld(corners) : Outline2D{};
  if (welded.size() < 3 || std::abs(SignedArea(welded)) <= b2_linearSlop * b2_linearSlop) {
    ++skipped_;
    return;
  }
  if (welded.size() > static_cast<std::size_t>(b2_maxPolygonVertices)) {
    // Each piece passes the same checks again, so one outline can raise skipped_ more than once.
    for (const Outline2D& piece : DecomposeConvex(ConvexHull(welded), b2_maxPolygonVertices)) AddBodyPolygon(piece);
    return;
  }
  std::vector<b2Vec2> points;
  for (glm::vec2 c : welded) points.push_back(ToB2(c));
  b2PolygonShape shape;
  shape.Set(points.data(), static_cast<int32>(points.size()));
  Create(shape);
}

void FixtureBuilder::AddCircle(glm::vec2 center, float radius) {
  const glm::vec2 c = toBody_.Apply(center);
  // With axes stretched 2 and 3, a radius of 0.5 becomes 1.5.
  const float r = radius * toBody_.LargestStretch();
  if (!IsFinite(c) || !std::isfinite(r) || r < b2_linearSlop) {
    ++skipped_;
    return;
  }
  b2CircleShape shape;
  shape.m_p = ToB2(c);
  shape.m_radius = r;
  Create(shape);
}

void FixtureBuilder::AddEdge(glm::vec2 a, glm::vec2 b) {
  const glm::vec2 from = toBody_.Apply(a), to = toBody_.Apply(b);
  if (!IsFinite(from) || !IsFinite(to) || glm::distance(from, to) < b2_linearSlop) {
    ++skipped_;
    return;
  }
  b2EdgeShape shape;
  shape.SetTwoSided(ToB2(from), ToB2(to));
  Create(shape);
}

void FixtureBuilder::Create(const b2Shape& shape) {
  b2FixtureDef def;
  def.shape = &shape;
  // std::max also turns a NaN into 0.
  def.friction = std::max(0.f, material_.friction);
  def.restitution = std::max(0.f, material_.restitution);
  def.density = std::max(0.f, material_.density);
  def.isSensor = material_.sensor;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(&owner_);
  // CreateFixture clones the shape, so the callers' local shapes may go out of scope.
  fixtures_.push_back(body_.CreateFixture(&def));
}

}  // namespace engine::physics2d_detail
