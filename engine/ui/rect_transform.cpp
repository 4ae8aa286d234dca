/*
 * Resolves anchors, offsets and pivots into rects and maps them to canvas and screen space. A rect
 * is given in the element's own space, with the pivot at the origin and before its own rotation
 * and scale. Both rect() and LocalToCanvas() climb the parents until they reach the canvas root or
 * an element without a parent rect. The corner, bounds and hit test methods are built on these
 * two, and nothing is cached, so changed fields count at the next call.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace engine::ui {

glm::vec2 Apply(const Affine2& m, glm::vec2 p) { return glm::vec2(m * glm::vec3(p, 1.f)); }

namespace {

Affine2 Translation(glm::vec2 t) {
  Affine2 m(1.f);
  m[2] = glm::vec3(t, 1.f);
  return m;
}

// Rotation and scale of the Transform, flattened onto the screen plane: a
// spin about z turns the element, a tilt about x or y foreshortens it.
Affine2 RotationScale(const Transform& t) {
  const glm::mat3 r = glm::mat3_cast(t.localRotation());
  const glm::vec3 s = t.localScale();
  Affine2 m(1.f);
  // Dropping z does the foreshortening: a tilt of 60 degrees about y leaves the x axis half its
  // length.
  m[0] = glm::vec3(glm::vec2(r[0]) * s.x, 0.f);
  m[1] = glm::vec3(glm::vec2(r[1]) * s.y, 0.f);
  return m;
}

// A canvas root fills the screen, so its own rect is the canvas size.
Rect CanvasRootRect(const Canvas& c, glm::vec2 pivot) {
  const glm::vec2 size = c.size();
  return Rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

}  // namespace

std::array<glm::vec2, 4> Corners(const Rect& r) {
  return {glm::vec2{r.x, r.y}, glm::vec2{r.x, r.y + r.height}, glm::vec2{r.x + r.width, r.y + r.height},
          glm::vec2{r.x + r.width, r.y}};
}

Rect BoundsOf(const std::array<glm::vec2, 4>& points) {
  glm::vec2 lo = points[0], hi = points[0];
  for (const glm::vec2& p : points) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
  anchorMin = {0.f, 0.f};
  anchorMax = {1.f, 1.f};
  // The pivot decides how the insets split between the two edges.
  sizeDelta = {-(left + right), -(bottom + top)};
  // Set the pivot before calling this, since the offset is worked out from it. In a parent 100
  // wide with pivot 0.5, left 10 and right 30 give a sizeDelta of -40 and an offset of -10: width
  // 60, pivot at 40, edges at 10 and 70.
  anchoredPosition = {left * (1 - pivot.x) - right * pivot.x, bottom * (1 - pivot.y) - top * pivot.y};
}

void RectTransform::SetSize(glm::vec2 wanted) {
  const RectTransform* parent = parentRect();
  const glm::vec2 parentSize = parent ? parent->size() : glm::vec2(0.f);
  // The anchors already supply part of the size when they are apart, so only the rest goes into
  // sizeDelta: a parent of 200, anchors spanning half of it and a wanted 150 leave 50.
  sizeDelta = wanted - parentSize * (anchorMax - anchorMin);
}

RectTransform* RectTransform::parentRect() const {
  if (isCanvasRoot()) return nullptr;
  const Transform* parent = transform().parent();
  // Only the direct parent is asked, so a plain object in between cuts the element off from the
  // rects above it.
  return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

bool RectTransform::isCanvasRoot() const { return GetComponent<Canvas>() != nullptr; }

Rect RectTransform::RectIn(const Rect& parentRect) const {
  const glm::vec2 parentSize{parentRect.width, parentRect.height};
  const glm::vec2 size = parentSize * (anchorMax - anchorMin) + sizeDelta;
  return Rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Affine2 RectTransform::LocalToParent(const Rect& parentRect) const {
  const glm::vec2 parentMin{parentRect.x, parentRect.y};
  const glm::vec2 parentSize{parentRect.width, parentRect.height};
  // Where the pivot would sit with no offset: the anchors' span, read at the pivot.
  const glm::vec2 anchorAtPivot = anchorMin + (anchorMax - anchorMin) * pivot;
  const glm::vec2 pivotInParent = parentMin + parentSize * anchorAtPivot + anchoredPosition;
  // Rotation and scale come first and the shift second, so the element turns and grows about its
  // pivot.
  return Translation(pivotInParent) * RotationScale(transform());
}

Rect RectTransform::rect() const {
  if (const Canvas* c = GetComponent<Canvas>()) return CanvasRootRect(*c, pivot);
  const RectTransform* parent = parentRect();
  return RectIn(parent ? parent->rect() : Rect{});
}

Affine2 RectTransform::LocalToCanvas() const {
  // The canvas root's own rotation and scale are left out; the shift alone moves the origin from
  // its pivot to the bottom-left corner.
  if (const Canvas* c = GetComponent<Canvas>()) return Translation(pivot * c->size());
  const RectTransform* parent = parentRect();
  if (!parent) return LocalToParent(Rect{});
  // The rightmost map acts first: own space to parent space, then on up to the canvas.
  return parent->LocalToCanvas() * LocalToParent(parent->rect());
}

Affine2 RectTransform::LocalToScreen() const {
  const Canvas* c = canvas();
  const float scale = c ? c->scaleFactor() : 1.f;
  Affine2 toScreen(1.f);
  toScreen[0][0] = scale;
  toScreen[1][1] = scale;
  return toScreen * LocalToCanvas();
}

std::array<glm::vec2, 4> RectTransform::GetCanvasCorners() const {
  const Affine2 m = LocalToCanvas();
  auto corners = Corners(rect());
  for (glm::vec2& p : corners) p = Apply(m, p);
  return corners;
}

std::array<glm::vec2, 4> RectTransform::GetScreenCorners() const {
  const Affine2 m = LocalToScreen();
  auto corners = Corners(rect());
  for (glm::vec2& p : corners) p = Apply(m, p);
  return corners;
}

Rect RectTransform::CanvasBounds() const { return BoundsOf(GetCanvasCorners()); }
Rect RectTransform::ScreenBounds() const { return BoundsOf(GetScreenCorners()); }
// The pivot is the origin of local space, so mapping zero is enough.
glm::vec2 RectTransform::ScreenPivot() const { return Apply(LocalToScreen(), {0.f, 0.f}); }

glm::vec2 RectTransform::ScreenToLocal(glm::vec2 screen) const { return Apply(glm::inverse(LocalToScreen()), screen); }

bool RectTransform::ContainsScreenPoint(glm::vec2 screen) const {
  const Affine2 m = LocalToScreen();
  // A rect scaled to nothing covers nothing (and cannot be inverted).
  if (std::abs(glm::determinant(m)) < 1e-12f) return false;
  // Testing in local space keeps the hit exact for turned elements, where ScreenBounds would also
  // take in the empty corners.
  return rect().Contains(Apply(glm::inverse(m), screen));
}

}  // namespace engine::ui
