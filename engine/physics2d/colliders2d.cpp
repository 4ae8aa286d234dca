/*
 * Turns each collider's fields into the shapes that Rebuild asks for, and into the key floats that
 * tell Sync when those shapes are out of date. A field used in BuildShapes must also reach the
 * key, or editing it would change nothing. The offset is not appended here because
 * Collider2D::WriteKey already adds it.
 */
#include "engine/physics2d/colliders2d.h"

#include "engine/core/log.h"
#include "engine/physics2d/polygon_decomposition.h"

namespace engine {
namespace {

void AppendPoints(std::vector<float>& key, const std::vector<glm::vec2>& points) {
  // Three points give 1 + 6 = 7 floats, so adding or removing a point changes the key's length and
  // KeysMatch fails at once.
  key.push_back(static_cast<float>(points.size()));
  for (glm::vec2 p : points) {
    key.push_back(p.x);
    key.push_back(p.y);
  }
}

}  // namespace

void BoxCollider2D::BuildShapes(ShapeSink& sink) const {
  const glm::vec2 half = size * 0.5f;
  const glm::vec2 corners[] = {offset + glm::vec2(-half.x, -half.y), offset + glm::vec2(half.x, -half.y),
                               offset + glm::vec2(half.x, half.y), offset + glm::vec2(-half.x, half.y)};
  sink.AddPolygon(corners);
}

void BoxCollider2D::AppendShapeKey(std::vector<float>& key) const {
  key.push_back(size.x);
  key.push_back(size.y);
}

void CircleCollider2D::BuildShapes(ShapeSink& sink) const { sink.AddCircle(offset, radius); }

void CircleCollider2D::AppendShapeKey(std::vector<float>& key) const { key.push_back(radius); }

void PolygonCollider2D::BuildShapes(ShapeSink& sink) const {
  Outline2D outline;
  for (glm::vec2 p : points) outline.push_back(p + offset);
  std::vector<Outline2D> pieces = DecomposeConvex(outline);
  // Fewer than three points get neither hull nor warning.
  if (pieces.empty() && outline.size() >= 3) {
    const Outline2D hull = ConvexHull(outline);
    if (!hull.empty()) {
      Log::Warningf("Physics2D: the outline of '{}' crosses itself; it collides as its convex hull", name());
      pieces = DecomposeConvex(hull);
    }
  }
  for (const Outline2D& piece : pieces) sink.AddPolygon(piece);
}

void PolygonCollider2D::AppendShapeKey(std::vector<float>& key) const { AppendPoints(key, points); }

void EdgeCollider2D::BuildShapes(ShapeSink& sink) const {
  // Written as i + 1 because size() - 1 would wrap around for an empty list; none or one point
  // gives no edge.
  for (std::size_t i = 0; i + 1 < points.size(); ++i) sink.AddEdge(points[i] + offset, points[i + 1] + offset);
}

void EdgeCollider2D::AppendShapeKey(std::vector<float>& key) const { AppendPoints(key, points); }

}  // namespace engine
