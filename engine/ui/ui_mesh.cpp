/*
 * Turns a rect, a sprite's uv corners and a colour into triangles. The Build functions clear the
 * mesh, then describe the shape in fractions from 0 to 1, and VertexAt uses one fraction for both
 * position and uv, so picture and outline stay in step. AddQuad only appends, which is why the
 * clearing comes first. MoveTo later maps the finished vertices in place, so applying it twice
 * would transform them twice.
 */
#include "engine/ui/ui_mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::ui {
namespace {

glm::vec2 PointIn(const Rect& rect, glm::vec2 fraction) {
  return {rect.x + rect.width * fraction.x, rect.y + rect.height * fraction.y};
}

// A vertex at a fraction across both the rect and the sprite.
Vertex VertexAt(const Rect& rect, const SpriteUv& uv, glm::vec2 fraction, Color color) {
  return Vertex{PointIn(rect, fraction), color, uv.At(fraction)};
}

// Shrinks a pair of opposite insets so together they fit in length.
void FitPair(float& low, float& high, float length) {
  // Insets 30 and 10 in a length of 20 sum to 40, so k is 0.5 and they become 15 and 5, keeping
  // their proportion. Returning on a sum of zero or less also guards the division.
  const float sum = low + high;
  if (sum <= length || sum <= 0) return;
  const float k = std::max(0.f, length) / sum;
  low *= k;
  high *= k;
}

// Where the ray from the centre at this clockwise angle from straight up
// leaves the unit square, as a fraction (0..1 on both axes).
glm::vec2 SquareEdgeAt(float radians) {
  const glm::vec2 dir{std::sin(radians), std::cos(radians)};
  // Stretches the direction until its longer axis spans half the square. At 45 degrees both parts
  // are about 0.707, so the point is the corner (1, 1); at 90 degrees it is (1, 0.5). Sine and
  // cosine are never both zero, so the divisor is never zero.
  const float reach = 0.5f / std::max(std::abs(dir.x), std::abs(dir.y));
  return glm::vec2(0.5f) + dir * reach;
}

}  // namespace

void UiMesh::AddQuad(const Rect& rect, const SpriteUv& uv, glm::vec2 from, glm::vec2 to, Color color) {
  // An empty or reversed span adds nothing, so a bar filled to 0 leaves the mesh empty.
  if (to.x <= from.x || to.y <= from.y) return;
  // Indices start from the vertices already present, which lets several quads share one mesh.
  const int base = static_cast<int>(vertices.size());
  vertices.push_back(VertexAt(rect, uv, {from.x, from.y}, color));
  vertices.push_back(VertexAt(rect, uv, {from.x, to.y}, color));
  vertices.push_back(VertexAt(rect, uv, {to.x, to.y}, color));
  vertices.push_back(VertexAt(rect, uv, {to.x, from.y}, color));
  indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void UiMesh::MoveTo(const Affine2& toScreen, bool snapToPixels) {
  // The test against zero is exact: the slightest turn or shear switches snapping off, since
  // rounding the corners of a tilted quad one by one would bend its shape.
  const bool axisAligned = toScreen[0][1] == 0 && toScreen[1][0] == 0;
  const bool snap = snapToPixels && axisAligned;
  for (Vertex& v : vertices) {
    v.position = Apply(toScreen, v.position);
    if (snap) v.position = glm::round(v.position);
  }
}

float UiMesh::Area() const {
  float area = 0;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const glm::vec2 a = vertices[static_cast<std::size_t>(indices[i])].position;
    const glm::vec2 b = vertices[static_cast<std::size_t>(indices[i + 1])].position;
    const glm::vec2 c = vertices[static_cast<std::size_t>(indices[i + 2])].position;
    // Half the cross product of two edges; the absolute value makes winding order irrelevant.
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

void BuildSimple(const Rect& rect, const SpriteUv& uv, Color color, UiMesh& mesh) {
  mesh.Clear();
  mesh.AddQuad(rect, uv, {0.f, 0.f}, {1.f, 1.f}, color);
}

void BuildSliced(const Rect& rect, const SpriteUv& uv, Insets border, Insets borderFraction, bool fillCenter,
                 Color color, UiMesh& mesh) {
  mesh.Clear();
  if (rect.width <= 0 || rect.height <= 0) return;
  FitPair(border.left, border.right, rect.width);
  FitPair(border.bottom, border.top, rect.height);
  // Column and row edges, in the rect and across the sprite.
  const float xs[4] = {rect.x, rect.x + border.left, rect.x + rect.width - border.right, rect.x + rect.width};
  const float ys[4] = {rect.y, rect.y + border.bottom, rect.y + rect.height - border.top, rect.y + rect.height};
  // These fractions stay as given even when FitPair has shrunk the border, so the whole corner art
  // is squeezed into the smaller cell and not cropped.
  const float us[4] = {0.f, borderFraction.left, 1.f - borderFraction.right, 1.f};
  const float vs[4] = {0.f, borderFraction.bottom, 1.f - borderFraction.top, 1.f};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      if (!fillCenter && row == 1 && col == 1) continue;
      // A zero inset, or borders that use up the whole length, leave a column or row with no size;
      // such cells are skipped.
      if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
      const Rect cell{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
      // Each cell gets its own slice of the sprite as a full uv pair, so AddQuad can then span it
      // from 0 to 1.
      const SpriteUv cellUv{uv.At({us[col], vs[row]}), uv.At({us[col + 1], vs[row + 1]})};
      mesh.AddQuad(cell, cellUv, {0.f, 0.f}, {1.f, 1.f}, color);
    }
  }
}

void BuildHorizontalFill(const Rect& rect, const SpriteUv& uv, float amount, bool fromRight, Color color,
                         UiMesh& mesh) {
  mesh.Clear();
  const float a = std::clamp(amount, 0.f, 1.f);
  if (fromRight)
    mesh.AddQuad(rect, uv, {1.f - a, 0.f}, {1.f, 1.f}, color);
  else
    mesh.AddQuad(rect, uv, {0.f, 0.f}, {a, 1.f}, color);
}

void BuildRadial360(const Rect& rect, const SpriteUv& uv, float amount, bool clockwise, Color color, UiMesh& mesh) {
  const float a = std::clamp(amount, 0.f, 1.f);
  if (a >= 1.f) return BuildSimple(rect, uv, color, mesh);
  mesh.Clear();
  if (a <= 0.f) return;
  constexpr float kTurn = 2 * std::numbers::pi_v<float>;
  const float end = a * kTurn;
  // The outline of the pie in fractions of the square: top centre, every
  // corner passed on the way round, then the point the sweep ends at.
  glm::vec2 outline[6] = {{0.5f, 1.f}};
  std::size_t points = 1;
  for (int corner = 0; corner < 4; ++corner) {
    // The corners sit at 45, 135, 225 and 315 degrees. With amount 0.25 the sweep ends at 90, so
    // only the first is passed and the outline is top centre, top right corner, middle of the
    // right edge. Start, four corners and end fill the six slots at most.
    const float at = (static_cast<float>(corner) + 0.5f) * kTurn / 4;
    if (at < end) outline[points++] = SquareEdgeAt(at);
  }
  outline[points++] = SquareEdgeAt(end);
  // Counter-clockwise is the mirror image.
  if (!clockwise)
    for (std::size_t i = 0; i < points; ++i) outline[i].x = 1.f - outline[i].x;
  // The centre is vertex 0 and each triangle fans out from it; the quarter pie above gives (0, 1,
  // 2) and (0, 2, 3).
  mesh.vertices.push_back(VertexAt(rect, uv, {0.5f, 0.5f}, color));
  for (std::size_t i = 0; i < points; ++i) mesh.vertices.push_back(VertexAt(rect, uv, outline[i], color));
  for (int i = 1; i + 1 < static_cast<int>(mesh.vertices.size()); ++i)
    mesh.indices.insert(mesh.indices.end(), {0, i, i + 1});
}

Rect FitAspect(const Rect& rect, float aspect, glm::vec2 pivot) {
  if (aspect <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
  glm::vec2 size{rect.width, rect.height};
  if (size.x / size.y > aspect)
    size.x = size.y * aspect;
  else
    size.y = size.x / aspect;
  // A 200x100 rect with aspect 1 gives a 100x100 size and a slack of (100, 0); pivot 0.5 then
  // moves it 50 to the right.
  const glm::vec2 slack = glm::vec2(rect.width, rect.height) - size;
  return Rect{rect.x + slack.x * pivot.x, rect.y + slack.y * pivot.y, size.x, size.y};
}

}  // namespace engine::ui
