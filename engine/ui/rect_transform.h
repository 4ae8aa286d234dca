#pragma once
// Placement of an interface element inside its parent's rect, in canvas units.
//
// Each edge of the rect hangs from an anchor: a fraction of the parent's rect
// (0,0 its bottom-left, 1,1 its top-right). With both anchors at one point the
// element keeps its own size (sizeDelta) and sits anchoredPosition away from
// that point; with the anchors apart the element stretches with its parent and
// sizeDelta is how much bigger (positive) or smaller it is than the anchored
// span. The pivot is the point of the element that anchoredPosition places and
// that rotation and scale turn around.
//
// The Transform on the same object adds its local rotation (about z) and
// scale; its local position is not used, the anchors place the element.
#include <glm/glm.hpp>

#include <array>

#include "engine/core/behaviour.h"
#include "engine/core/screen.h"

namespace engine::ui {

class Canvas;

// A 2D affine map as a 3x3 matrix (column vectors, like glm).
using Affine2 = glm::mat3;

glm::vec2 Apply(const Affine2& m, glm::vec2 p);

class RectTransform : public Behaviour {
 public:
  glm::vec2 anchorMin{0.5f, 0.5f};
  glm::vec2 anchorMax{0.5f, 0.5f};
  glm::vec2 pivot{0.5f, 0.5f};
  glm::vec2 anchoredPosition{0.f, 0.f};
  glm::vec2 sizeDelta{100.f, 100.f};

  // Shorthands for the usual set-ups.
  void SetAnchors(glm::vec2 min, glm::vec2 max) {
    anchorMin = min;
    anchorMax = max;
  }
  void SetAnchor(glm::vec2 point) { SetAnchors(point, point); }
  // Fills the parent, the edges moved in by the given insets (canvas units).
  void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
  // Gives the rect this size whatever its anchors, under the current parent.
  void SetSize(glm::vec2 size);

  // The parent element, or null for a canvas root or a loose element.
  RectTransform* parentRect() const;
  // The canvas this element belongs to: the nearest one up the hierarchy.
  Canvas* canvas() const;
  bool isCanvasRoot() const;

  // The rect in the element's own space (the pivot at 0,0), canvas units.
  Rect rect() const;
  glm::vec2 size() const {
    const Rect r = rect();
    return {r.width, r.height};
  }
  // Pure forms of the two above, given the parent's own rect: the tree walks
  // of the ray cast and the draw pass use these to go top-down once.
  Rect RectIn(const Rect& parentRect) const;
  Affine2 LocalToParent(const Rect& parentRect) const;

  // Own space to canvas space (origin at the canvas's bottom-left corner).
  Affine2 LocalToCanvas() const;
  // Own space to screen pixels (origin bottom-left, y up).
  Affine2 LocalToScreen() const;

  // Corners bottom-left, top-left, top-right, bottom-right.
  std::array<glm::vec2, 4> GetCanvasCorners() const;
  std::array<glm::vec2, 4> GetScreenCorners() const;
  // Axis-aligned bounds of the corners.
  Rect CanvasBounds() const;
  Rect ScreenBounds() const;
  // Where the pivot is on screen: a handy point to aim effects at.
  glm::vec2 ScreenPivot() const;

  bool ContainsScreenPoint(glm::vec2 screen) const;
  glm::vec2 ScreenToLocal(glm::vec2 screen) const;

 protected:
  bool WantsTick() const override { return false; }
};

// The four corners of a rect in the order GetCanvasCorners uses.
std::array<glm::vec2, 4> Corners(const Rect& r);
Rect BoundsOf(const std::array<glm::vec2, 4>& points);

}  // namespace engine::ui
