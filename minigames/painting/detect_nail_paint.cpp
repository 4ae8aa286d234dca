/*
 * Turns pointer movement into a nail's MaskOffset, from 0 to 1, and raises NailCompleted when it
 * is full.
 */
#include "minigames/painting/detect_nail_paint.h"

#include <algorithm>

#include "engine/input/input.h"

namespace {
glm::vec3 Pointer() { return glm::vec3(engine::Input::Current().mousePosition(), 0); }
}  // namespace

void DetectNailPaint::OnPointerDown() {
  _initialPos = Pointer();
  _lastPos = _initialPos;
}

void DetectNailPaint::OnPointerDrag() {
  if (_completed) return;
  const glm::vec3 now = Pointer();
  const float step = now.y - _lastPos.y;
  const bool counts = (Direction == DirectionNail::Up && step > 0) || (Direction == DirectionNail::Down && step < 0);
  _lastPos = now;
  if (!counts || !NailMaskControl) return;
  // Direction is judged on the latest step, but progress on the distance from the press: 50 pixels
  // give 0.5. A new press measures from its own start, so it adds nothing until it exceeds the
  // offset already reached.
  const float progress = std::clamp(glm::length(now - _initialPos) * DistanceNailsMultiplicator, 0.f, 1.f);
  if (progress > NailMaskControl->MaskOffset) NailMaskControl->MaskOffset = progress;
  if (NailMaskControl->MaskOffset >= 1) Complete();
}

void DetectNailPaint::OnPointerUp() {
  if (_completed || !NailMaskControl) return;
  if (NailMaskControl->MaskOffset > kSnapAbove) {
    NailMaskControl->MaskOffset = 1;
    Complete();
  }
}

void DetectNailPaint::Complete() {
  _completed = true;
  NailCompleted.Invoke();
}
