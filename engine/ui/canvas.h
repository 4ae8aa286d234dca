#pragma once
// A screen-space canvas: the root of an interface tree drawn over the world.
//
// The canvas is laid out at a reference resolution (1080x1920, portrait) and
// scaled to the real screen. The scale blends between fitting the width and
// fitting the height in log space, so 0 keeps the width exact, 1 keeps the
// height exact and 0.5 splits the difference on screens of another shape.
// Canvas units are reference pixels; screen pixels = canvas units * scale.
//
// Canvases draw in sortOrder (higher on top); canvases with the same order
// draw in the order they were enabled. The canvas object's RectTransform
// always covers the whole screen.
#include <glm/glm.hpp>

#include "engine/core/behaviour.h"

namespace engine::ui {

class RectTransform;

class Canvas : public Behaviour {
 public:
  static constexpr glm::vec2 kReferenceResolution{1080.f, 1920.f};

  glm::vec2 referenceResolution = kReferenceResolution;
  float matchWidthOrHeight = 0.5f;  // 0: match width, 1: match height
  int sortOrder = 0;
  // Canvas units per unit of a sprite: an image's natural size is its
  // sprite's size in units times this. The sprite library's UI sprites are
  // measured in reference pixels (their pixelsPerUnit is the canvas scale), so
  // 1 shows them at their reference size, pixel for pixel.
  float referencePixelsPerUnit = 1.f;
  // Rounds unturned elements' corners to whole screen pixels when drawing.
  bool pixelSnap = true;

  // Screen pixels per canvas unit.
  float scaleFactor() const;
  // The canvas size in canvas units (the screen divided by the scale).
  glm::vec2 size() const;
  glm::vec2 ScreenToCanvas(glm::vec2 screen) const { return screen / scaleFactor(); }
  glm::vec2 CanvasToScreen(glm::vec2 canvasPoint) const { return canvasPoint * scaleFactor(); }

  RectTransform& rectTransform() const;
  // Tie-break for equal sort orders: later enabled canvases draw on top.
  unsigned long long enableSequence() const { return enableSequence_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  bool WantsTick() const override { return false; }

 private:
  unsigned long long enableSequence_ = 0;
};

// The scale a canvas of this reference size and match gets on this screen.
float CanvasScaleFor(glm::vec2 screenPixels, glm::vec2 referenceResolution, float matchWidthOrHeight);

}  // namespace engine::ui
