#include "engine/render/line_renderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/transform.h"

namespace engine {
namespace {
Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
constexpr int kBakedRoundSegments = 8;
}  // namespace

void LineRenderer::SetPositionCount(int count) { points_.resize(static_cast<std::size_t>(std::max(0, count))); }

void LineRenderer::SetPosition(int index, glm::vec3 p) { points_.at(static_cast<std::size_t>(index)) = p; }

glm::vec3 LineRenderer::GetPosition(int index) const { return points_.at(static_cast<std::size_t>(index)); }

std::vector<glm::vec3> LineRenderer::WorldPoints() const {
  if (useWorldSpace) return points_;
  std::vector<glm::vec3> world;
  world.reserve(points_.size());
  for (const glm::vec3& p : points_) world.push_back(transform().TransformPoint(p));
  return world;
}

LineMeshOptions LineRenderer::Options(int roundSegments) const {
  LineMeshOptions o;
  o.width = width;
  o.widthCurve = widthCurve;
  o.startColor = Multiply(startColor, color);
  o.endColor = Multiply(endColor, color);
  o.roundSegments = roundSegments;
  return o;
}

void LineRenderer::BakeMesh(std::vector<glm::vec3>& vertices, std::vector<int>& triangles) const {
  LineMesh mesh;
  BuildLineMesh(WorldPoints(), Options(kBakedRoundSegments), mesh);
  vertices.clear();
  vertices.reserve(mesh.positions.size());
  for (const glm::vec3& p : mesh.positions) vertices.push_back(transform().InverseTransformPoint(p));
  triangles = std::move(mesh.triangles);
}

void LineRenderer::Submit(RenderContext& context) {
  if (points_.empty()) return;
  // Rounder curves for thicker lines on screen, within reason.
  const float radiusPixels = width * context.pixelsPerUnit / 2;
  const int segments = std::clamp(static_cast<int>(std::ceil(std::sqrt(std::max(radiusPixels, 1.f)) * 2)), 4, 24);
  LineMeshOptions options = Options(segments);
  options.feather = 1.2f / std::max(context.pixelsPerUnit, 1e-3f);  // a pixel and a bit, on screen
  BuildLineMesh(WorldPoints(), options, mesh_);
  if (mesh_.triangles.empty()) return;
  vertices_.resize(mesh_.positions.size());
  for (std::size_t i = 0; i < mesh_.positions.size(); ++i)
    vertices_[i] = Vertex{context.ToScreen(mesh_.positions[i]), mesh_.colors[i], {0, 0}};
  // Two items: an opaque stroke can be drawn without blending (much cheaper
  // in software), the soft rim always blends.
  const DrawKey key = MakeKey(context);
  const std::span<const int> all(mesh_.triangles);
  context.list.AddGeometry(key, vertices_, all.first(mesh_.strokeIndexCount));
  context.list.AddGeometry(key, vertices_, all.subspan(mesh_.strokeIndexCount));
}

}  // namespace engine
