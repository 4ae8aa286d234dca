#pragma once
// A smooth line through any number of points: round joins and caps, a width
// (optionally shaped along the line) and a colour running from start to end.
#include <vector>

#include "engine/render/line_mesh.h"
#include "engine/render/renderer.h"

namespace engine {

class LineRenderer : public Renderer {
 public:
  bool useWorldSpace = true;  // points in world units; otherwise in the object's local space
  float width = 0.1f;         // world units (the object's scale does not change it)
  std::vector<float> widthCurve;  // see LineMeshOptions
  Color startColor = Color::White();
  Color endColor = Color::White();
  Color color = Color::White();  // multiplies both ends (a quick tint)

  int positionCount() const { return static_cast<int>(points_.size()); }
  void SetPositionCount(int count);
  void SetPosition(int index, glm::vec3 p);  // throws std::out_of_range
  glm::vec3 GetPosition(int index) const;
  void SetPositions(std::vector<glm::vec3> points) { points_ = std::move(points); }
  const std::vector<glm::vec3>& positions() const { return points_; }

  // The line's triangles in the object's local space (whatever useWorldSpace
  // says), ready for a MeshCollider on the same object.
  void BakeMesh(std::vector<glm::vec3>& vertices, std::vector<int>& triangles) const;

  void Submit(RenderContext& context) override;

 private:
  std::vector<glm::vec3> WorldPoints() const;
  LineMeshOptions Options(int roundSegments) const;

  std::vector<glm::vec3> points_;
  LineMesh mesh_;  // reused every frame
  std::vector<Vertex> vertices_;
};

}  // namespace engine
