// Ray and overlap queries against the 2D world.
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/physics2d/detail/box2d_bridge.h"
#include "engine/physics2d/physics2d.h"

namespace engine {
using namespace physics2d_detail;

namespace {

// Refuses fixtures without a collider too. The mask is tested by bit: layer 3 gives 1 << 3 = 8, so
// masks 8 and 12 let it through and mask 4 doesn't.
bool Accepts(b2Fixture* fixture, int layerMask, bool hitTriggers) {
  const Collider2D* c = ColliderOf(fixture);
  return c && ((1 << c->gameObject().layer()) & layerMask) != 0 && (hitTriggers || !fixture->IsSensor());
}

class RayCollector final : public b2RayCastCallback {
 public:
  RayCollector(int layerMask, bool hitTriggers, bool nearestOnly)
      : layerMask_(layerMask), hitTriggers_(hitTriggers), nearestOnly_(nearestOnly) {}

  // Box2D reports fixtures in no set order, and the return value steers the rest of the cast. Even
  // when clipping, hits can end up holding several entries, since a far fixture may be reported
  // before a nearer one, so Raycast still has to pick the smallest fraction.
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    if (!Accepts(fixture, layerMask_, hitTriggers_)) return -1;  // look through it
    RaycastHit2D hit;
    hit.collider = ColliderOf(fixture);
    hit.rigidbody = hit.collider->attachedRigidbody();
    hit.point = ToGlm(point);
    hit.normal = ToGlm(normal);
    hit.fraction = fraction;
    hits.push_back(hit);
    return nearestOnly_ ? fraction : 1;  // clip the ray to this hit, or go on
  }

  std::vector<RaycastHit2D> hits;

 private:
  int layerMask_;
  bool hitTriggers_;
  bool nearestOnly_;
};

class OverlapCollector final : public b2QueryCallback {
 public:
  template <typename Test>
  OverlapCollector(int layerMask, bool hitTriggers, bool firstOnly, Test test)
      : layerMask_(layerMask), hitTriggers_(hitTriggers), firstOnly_(firstOnly), test_(std::move(test)) {}

  bool ReportFixture(b2Fixture* fixture) override {
    // QueryAABB matches bounding boxes only, so test_ settles whether the shape itself overlaps.
    // It runs after the cheaper filter, and returning true carries the query on.
    if (!Accepts(fixture, layerMask_, hitTriggers_) || !test_(*fixture)) return true;
    Collider2D* c = ColliderOf(fixture);
    // A collider with several fixtures can come up once for each of them.
    if (std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
    return !firstOnly_;
  }

  std::vector<Collider2D*> found;

 private:
  int layerMask_;
  bool hitTriggers_;
  bool firstOnly_;
  std::function<bool(b2Fixture&)> test_;
};

// An unbounded ray is cut where the world's shapes end: Box2D wants a segment,
// and a needlessly long one loses precision in the hit point.
float DistanceToFarthestShape(b2World& world, glm::vec2 origin) {
  float farthest = 0;
  for (b2Body* b = world.GetBodyList(); b; b = b->GetNext())
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
      for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
        const b2AABB& box = f->GetAABB(child);
        const glm::vec2 lo = ToGlm(box.lowerBound), hi = ToGlm(box.upperBound);
        // The offset to the box's farthest corner, taken per axis. From (0, 0), a box from (2, -1)
        // to (4, 3) gives (4, 3), a distance of 5.
        const glm::vec2 reach = glm::max(glm::abs(lo - origin), glm::abs(hi - origin));
        farthest = std::max(farthest, glm::length(reach));
      }
  return farthest;
}

}  // namespace

std::vector<RaycastHit2D> Physics2D::RaycastAll(glm::vec2 origin, glm::vec2 direction, float distance, int layerMask) {
  // Must come first: syncing can move bodies and rebuild fixtures, which both the measuring and
  // the cast below read.
  SyncIfAutomatic();
  // Written as !(distance > 0) so that NaN is turned away while infinity passes. A zero direction
  // has no unit vector to cast along.
  if (!IsFinite(origin) || !IsFinite(direction) || glm::length(direction) <= 0 || !(distance > 0)) return {};
  const bool unbounded = !std::isfinite(distance);
  // The extra 1 carries the ray past the farthest box and keeps its length above zero in an empty
  // world, where the farthest distance is 0.
  const float length = unbounded ? DistanceToFarthestShape(*world_, origin) + 1 : distance;
  const glm::vec2 end = origin + glm::normalize(direction) * length;
  RayCollector collector(layerMask, queriesHitTriggers, false);
  world_->RayCast(&collector, ToB2(origin), ToB2(end));
  std::vector<RaycastHit2D> hits = std::move(collector.hits);
  // The loop below keeps the first hit it sees of each collider, which is the nearest only because
  // of this sort.
  std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.fraction < b.fraction; });
  // A collider made of several fixtures is reported once, at its nearest hit.
  std::vector<RaycastHit2D> unique;
  for (RaycastHit2D& hit : hits) {
    if (std::any_of(unique.begin(), unique.end(), [&](const auto& u) { return u.collider == hit.collider; })) continue;
    // Worked out before the fraction is cleared: with a length of 6, a fraction of 0.5 is a
    // distance of 3.
    hit.distance = hit.fraction * length;
    if (unbounded) hit.fraction = 0;
    unique.push_back(hit);
  }
  return unique;
}

// Checks and measures as RaycastAll does, but the collector shortens the ray at each accepted hit,
// so Box2D can pass over shapes beyond it and no sorting or merging is needed.
std::optional<RaycastHit2D> Physics2D::Raycast(glm::vec2 origin, glm::vec2 direction, float distance, int layerMask) {
  SyncIfAutomatic();
  if (!IsFinite(origin) || !IsFinite(direction) || glm::length(direction) <= 0 || !(distance > 0)) return {};
  const bool unbounded = !std::isfinite(distance);
  const float length = unbounded ? DistanceToFarthestShape(*world_, origin) + 1 : distance;
  const glm::vec2 end = origin + glm::normalize(direction) * length;
  RayCollector collector(layerMask, queriesHitTriggers, true);
  world_->RayCast(&collector, ToB2(origin), ToB2(end));
  if (collector.hits.empty()) return std::nullopt;
  RaycastHit2D nearest = *std::min_element(collector.hits.begin(), collector.hits.end(),
                                           [](const auto& a, const auto& b) { return a.fraction < b.fraction; });
  nearest.distance = nearest.fraction * length;
  if (unbounded) nearest.fraction = 0;
  return nearest;
}

// A box shrunk to the point finds the candidates, then TestPoint decides. Box2D's TestPoint is
// false for edge shapes, so a collider made only of edges isn't found here, though
// CollidersInCircle can find it.
std::vector<Collider2D*> Physics2D::CollidersAt(glm::vec2 point, int layerMask, bool firstOnly) {
  SyncIfAutomatic();
  if (!IsFinite(point)) return {};
  const b2Vec2 p = ToB2(point);
  OverlapCollector collector(layerMask, queriesHitTriggers, firstOnly, [p](b2Fixture& f) { return f.TestPoint(p); });
  b2AABB box;
  box.lowerBound = p;
  box.upperBound = p;
  world_->QueryAABB(&collector, box);
  return collector.found;
}

std::vector<Collider2D*> Physics2D::CollidersInCircle(glm::vec2 center, float radius, int layerMask, bool firstOnly) {
  SyncIfAutomatic();
  if (!IsFinite(center) || !std::isfinite(radius) || radius < 0) return {};
  b2CircleShape circle;
  circle.m_radius = radius;
  // The circle's own center stays at the local origin; this transform puts it in the world.
  const b2Transform at(ToB2(center), b2Rot(0));
  OverlapCollector collector(layerMask, queriesHitTriggers, firstOnly, [&](b2Fixture& f) {
    // One overlapping child is enough for the fixture to count.
    for (int32 child = 0; child < f.GetShape()->GetChildCount(); ++child)
      if (b2TestOverlap(&circle, 0, f.GetShape(), child, at, f.GetBody()->GetTransform())) return true;
    return false;
  });
  b2AABB box;
  box.lowerBound = ToB2(center - glm::vec2(radius));
  box.upperBound = ToB2(center + glm::vec2(radius));
  world_->QueryAABB(&collector, box);
  return collector.found;
}

// Stops at the first match the query meets, so among overlapping colliders the choice follows
// neither depth nor distance.
Collider2D* Physics2D::OverlapPoint(glm::vec2 point, int layerMask) {
  auto found = CollidersAt(point, layerMask, true);
  return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(glm::vec2 point, int layerMask) {
  return CollidersAt(point, layerMask, false);
}

Collider2D* Physics2D::OverlapCircle(glm::vec2 center, float radius, int layerMask) {
  auto found = CollidersInCircle(center, radius, layerMask, true);
  return found.empty() ? nullptr : found.front();
}

// Results come in the order Box2D visits them, so a caller that wants the nearest has to sort.
std::vector<Collider2D*> Physics2D::OverlapCircleAll(glm::vec2 center, float radius, int layerMask) {
  return CollidersInCircle(center, radius, layerMask, false);
}

}  // namespace engine
