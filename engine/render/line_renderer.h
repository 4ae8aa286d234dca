#pragma once
// A smooth line through any number of points: round joins and caps, a width
// (optionally shaped along the line) and a colour running from start to end.
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/render/line_mesh.h"
#include "engine/render/renderer.h"

namespace engine {

class LineRenderer : public Renderer {
 public:
  bool useWorldSpace = true;      // points in world units; otherwise in the object's local space
  float width = 0.1f;             // world units (the object's scale does not change it)
  std::vector<float> widthCurve;  // see LineMeshOptions
  Color startColor = Color::White();
  Color endColor = Color::White();
  Color color = Color::White();  // multiplies both ends (a quick tint)

  int positionCount() const { return static_cast<int>(points_.size()); }
  void SetPositionCount(int count);
  void SetPosition(int index, glm::vec3 p);  // throws std::out_of_range
  glm::vec3 GetPosition(int index) const;
  // Both reuse the line's storage, so moving a line every frame costs no memory.
  void SetPositions(std::initializer_list<glm::vec3> points) { points_.assign(points); }
  void SetPositions(std::span<const glm::vec3> points) { points_.assign(points.begin(), points.end()); }
  const std::vector<glm::vec3>& positions() const { return points_; }

  // The line's triangles in the object's local space (whatever useWorldSpace
  // says), ready for a MeshCollider on the same object.
  void BakeMesh(std::vector<glm::vec3>& vertices, std::vector<int>& triangles) const;

  void Submit(RenderContext& context) override;
  bool DrawBounds(glm::vec3& min, glm::vec3& max) const override;

 private:
  void WorldPoints(std::vector<glm::vec3>& out) const;
  void FillOptions(int roundSegments, LineMeshOptions& options) const;

  std::vector<glm::vec3> points_;
  // The drawn mesh is kept from frame to frame and built again only when
  // what it was built from changes: the points (in the world), the width,
  // the colours or the on-screen detail. The public fields can change at any
  // time, so each frame compares rather than trusting a flag.
  LineMesh mesh_;
  bool meshBuilt_ = false;
  std::vector<glm::vec3> builtPoints_;
  LineMeshOptions builtOptions_;
  std::vector<glm::vec3> framePoints_;  // scratch, this frame's world points
  LineMeshOptions frameOptions_;
  std::vector<Vertex> vertices_;
};

}  // namespace engine
