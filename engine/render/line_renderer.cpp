#include "engine/render/line_renderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/transform.h"

namespace engine {
namespace {
Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
constexpr int kBakedRoundSegments = 8;
constexpr float kRoundTolerancePixels = 0.25f;
}  // namespace

void LineRenderer::SetPositionCount(int count) { points_.resize(static_cast<std::size_t>(std::max(0, count))); }

void LineRenderer::SetPosition(int index, glm::vec3 p) { points_.at(static_cast<std::size_t>(index)) = p; }

glm::vec3 LineRenderer::GetPosition(int index) const { return points_.at(static_cast<std::size_t>(index)); }

void LineRenderer::WorldPoints(std::vector<glm::vec3>& out) const {
  if (useWorldSpace) {
    out.assign(points_.begin(), points_.end());
    return;
  }
  out.clear();
  for (const glm::vec3& p : points_) out.push_back(transform().TransformPoint(p));
}

void LineRenderer::FillOptions(int roundSegments, LineMeshOptions& o) const {
  o.width = width;
  o.widthCurve.assign(widthCurve.begin(), widthCurve.end());
  o.startColor = Multiply(startColor, color);
  o.endColor = Multiply(endColor, color);
  o.roundSegments = roundSegments;
  o.roundTolerance = 0;
  o.feather = 0;
}

void LineRenderer::BakeMesh(std::vector<glm::vec3>& vertices, std::vector<int>& triangles) const {
  LineMesh mesh;
  LineMeshOptions options;
  FillOptions(kBakedRoundSegments, options);
  std::vector<glm::vec3> points;
  WorldPoints(points);
  BuildLineMesh(points, options, mesh);
  vertices.clear();
  vertices.reserve(mesh.positions.size());
  for (const glm::vec3& p : mesh.positions) vertices.push_back(transform().InverseTransformPoint(p));
  triangles = std::move(mesh.triangles);
}

bool LineRenderer::DrawBounds(glm::vec3& min, glm::vec3& max) const {
  if (points_.empty()) return false;
  float widest = 1;
  for (float w : widthCurve) widest = std::max(widest, w);
  // Half the stroke, and room for the soft rim (a pixel and a bit).
  const float reach = width * widest / 2 + 0.1f;
  bool first = true;
  for (const glm::vec3& p : points_) {
    const glm::vec3 w = useWorldSpace ? p : transform().TransformPoint(p);
    min = first ? w : glm::min(min, w);
    max = first ? w : glm::max(max, w);
    first = false;
  }
  min -= glm::vec3(reach, reach, 0);
  max += glm::vec3(reach, reach, 0);
  return true;
}

void LineRenderer::Submit(RenderContext& context) {
  if (points_.empty()) return;
  const float unitsPerPixel = 1 / std::max(context.pixelsPerUnit, 1e-3f);
  FillOptions(kBakedRoundSegments, frameOptions_);
  // Each round part gets the pieces its size on screen needs, no more: a
  // quarter pixel off the true curve is lost under the soft rim.
  frameOptions_.roundTolerance = kRoundTolerancePixels * unitsPerPixel;
  frameOptions_.feather = 1.2f * unitsPerPixel;  // a pixel and a bit, on screen
  WorldPoints(framePoints_);
  if (!meshBuilt_ || framePoints_ != builtPoints_ || !(frameOptions_ == builtOptions_)) {
    BuildLineMesh(framePoints_, frameOptions_, mesh_);
    std::swap(builtPoints_, framePoints_);  // both keep their memory
    builtOptions_ = frameOptions_;
    meshBuilt_ = true;
  }
  if (mesh_.triangles.empty()) return;
  vertices_.resize(mesh_.positions.size());
  for (std::size_t i = 0; i < mesh_.positions.size(); ++i)
    vertices_[i] = Vertex{context.ToScreen(mesh_.positions[i]), mesh_.colors[i], {0, 0}};
  // Two items: an opaque stroke can be drawn without blending (much cheaper
  // in software), the soft rim always blends.
  const DrawKey key = MakeKey(context);
  const std::span<const int> all(mesh_.triangles);
  // The stroke's item leaves out the rim's clear vertices: it is opaque then.
  const std::span<const Vertex> stroke = std::span<const Vertex>(vertices_).first(mesh_.strokeVertexCount);
  context.list.AddGeometry(key, stroke, all.first(mesh_.strokeIndexCount));
  context.list.AddGeometry(key, vertices_, all.subspan(mesh_.strokeIndexCount));
}

}  // namespace engine
