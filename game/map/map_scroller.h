#pragma once
// One-finger scrolling of the level map. Sits on the viewport element and
// takes the presses of the map's pictures inside it (a picture that should
// scroll the map keeps raycastTarget on), and moves the content element up
// and down: the content follows the finger while it is
// down, glides on for a moment after a flick, and never leaves the ends.
//
// Scroll is how far the map has moved up from its bottom: 0 shows the start
// of the map, maxScroll() its top.
#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/ui/pointer_target.h"

namespace engine::ui {
class RectTransform;
}

class MapScroller : public engine::Behaviour, public engine::ui::PointerTarget {
 public:
  // Anchored at the bottom of the viewport with its pivot at its bottom edge.
  engine::Handle<engine::ui::RectTransform> content;
  // Parts of the viewport covered by the interface above the map (canvas
  // units); CenterOn and Shows use the clear part between them.
  float coveredTop = 0;
  float coveredBottom = 0;
  // How quickly a flick dies down: speed falls by e every 1/deceleration s.
  float deceleration = 4.5f;
  float stopSpeed = 20;  // canvas units per second

  float scroll() const;
  float maxScroll() const;
  void SetScroll(float scroll);  // clamped to the ends
  float velocity() const { return velocity_; }
  bool dragging() const { return dragging_; }

  // Scrolls so the target's centre is in the middle of the clear part (as
  // near as the ends allow) and stops any glide.
  void CenterOn(const engine::ui::RectTransform& target);
  // Whether the target lies wholly inside the clear part of the viewport.
  bool Shows(const engine::ui::RectTransform& target) const;

  void OnPointerDown() override;
  void OnPointerDrag() override;
  void OnPointerUp() override;
  void Update() override;

 private:
  engine::ui::RectTransform& viewport() const;
  float PointerY() const;  // the finger, in the viewport's own units
  float ViewHeight() const;
  float ClearMiddleY() const;  // in canvas units

  bool dragging_ = false;
  float lastPointerY_ = 0;
  float velocity_ = 0;
};
