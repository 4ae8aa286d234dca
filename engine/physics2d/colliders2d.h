#pragma once
// The collider shapes. Sizes are in the object's local units; the world scale
// of the object stretches them (a circle takes the larger of x and y).
#include <glm/glm.hpp>

#include <vector>

#include "engine/physics2d/collider2d.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  glm::vec2 size{1};

 protected:
  void BuildShapes(ShapeSink& sink) const override;
  void AppendShapeKey(std::vector<float>& key) const override;
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;

 protected:
  void BuildShapes(ShapeSink& sink) const override;
  void AppendShapeKey(std::vector<float>& key) const override;
};

// A closed outline, concave or convex, in either winding. A concave outline is
// cut into convex pieces; one that crosses itself falls back to its convex hull.
class PolygonCollider2D : public Collider2D {
 public:
  std::vector<glm::vec2> points;

 protected:
  void BuildShapes(ShapeSink& sink) const override;
  void AppendShapeKey(std::vector<float>& key) const override;
};

// An open line through the points, solid from both sides. It has no area, so
// it gives a body no mass, contains no point, and never touches another edge.
class EdgeCollider2D : public Collider2D {
 public:
  std::vector<glm::vec2> points{{-0.5f, 0.f}, {0.5f, 0.f}};

 protected:
  void BuildShapes(ShapeSink& sink) const override;
  void AppendShapeKey(std::vector<float>& key) const override;
};

}  // namespace engine
