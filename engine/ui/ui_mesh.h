#pragma once
// Triangles for interface images, built in an element's own space (canvas
// units) and moved to screen pixels when drawn. The builders here are the
// whole of the image geometry: plain, nine-slice and filled (bars, timers).
#include <glm/glm.hpp>

#include <vector>

#include "engine/core/screen.h"
#include "engine/render/draw_types.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

// Texture coordinates of a sprite's bottom-left and top-right corners (the
// texture's v runs down, so bottomLeft.y is usually the larger).
struct SpriteUv {
  glm::vec2 bottomLeft{0.f, 1.f};
  glm::vec2 topRight{1.f, 0.f};
  // uv at a fraction across the sprite, (0,0) its bottom-left corner.
  glm::vec2 At(glm::vec2 fraction) const { return bottomLeft + (topRight - bottomLeft) * fraction; }
};

// Nine-slice insets, one per edge.
struct Insets {
  float left = 0, bottom = 0, right = 0, top = 0;
};

struct UiMesh {
  std::vector<Vertex> vertices;
  std::vector<int> indices;

  bool empty() const { return indices.empty(); }
  void Clear() {
    vertices.clear();
    indices.clear();
  }
  // The part of rect spanned by the fractions from..to of the sprite's area.
  void AddQuad(const Rect& rect, const SpriteUv& uv, glm::vec2 fromFraction, glm::vec2 toFraction, Color color);
  // snapToPixels: where the map neither turns nor shears, vertices land on
  // whole pixels, so edges stay crisp and a text picture maps pixel for pixel.
  void MoveTo(const Affine2& toScreen, bool snapToPixels = false);
  // Covered area, summed over triangles (overlaps would count twice).
  float Area() const;
};

// Each builder replaces what `into` held and reuses its memory (elements
// are built again every frame); the forms that return a mesh are for one-offs.
void BuildSimple(const Rect& rect, const SpriteUv& uv, Color color, UiMesh& into);
// border: the insets in the element's units; borderFraction: the same insets as
// fractions of the sprite. Borders wider than the rect shrink to fit it, so a
// pill keeps round ends however short it gets.
void BuildSliced(const Rect& rect, const SpriteUv& uv, Insets border, Insets borderFraction, bool fillCenter,
                 Color color, UiMesh& into);
// Shows the first `amount` of the width, from the left or from the right edge.
void BuildHorizontalFill(const Rect& rect, const SpriteUv& uv, float amount, bool fromRight, Color color, UiMesh& into);
// A pie from the top centre, turning clockwise (or counter-clockwise) through
// amount * 360 degrees, as it would sweep across a square image stretched
// over the rect.
void BuildRadial360(const Rect& rect, const SpriteUv& uv, float amount, bool clockwise, Color color, UiMesh& into);

inline UiMesh BuildSimple(const Rect& rect, const SpriteUv& uv, Color color) {
  UiMesh mesh;
  BuildSimple(rect, uv, color, mesh);
  return mesh;
}
inline UiMesh BuildSliced(const Rect& rect, const SpriteUv& uv, Insets border, Insets borderFraction, bool fillCenter,
                          Color color) {
  UiMesh mesh;
  BuildSliced(rect, uv, border, borderFraction, fillCenter, color, mesh);
  return mesh;
}
inline UiMesh BuildHorizontalFill(const Rect& rect, const SpriteUv& uv, float amount, bool fromRight, Color color) {
  UiMesh mesh;
  BuildHorizontalFill(rect, uv, amount, fromRight, color, mesh);
  return mesh;
}
inline UiMesh BuildRadial360(const Rect& rect, const SpriteUv& uv, float amount, bool clockwise, Color color) {
  UiMesh mesh;
  BuildRadial360(rect, uv, amount, clockwise, color, mesh);
  return mesh;
}

// The largest rect of the given aspect (width / height) inside rect, placed by
// the pivot (0.5, 0.5: centred).
Rect FitAspect(const Rect& rect, float aspect, glm::vec2 pivot);

}  // namespace engine::ui
