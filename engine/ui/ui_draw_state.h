#pragma once
// What a graphic needs to know to draw itself, worked out by the UI render
// pass as it walks the canvas.
#include "engine/core/screen.h"
#include "engine/render/draw_list.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

struct UiDrawState {
  Affine2 toScreen{1.f};               // the element's own space to target pixels
  Rect rect;                           // the element's own rect, canvas units
  float alpha = 1.f;                   // from the canvas groups above
  float pixelsPerUnit = 1.f;           // target pixels per canvas unit
  float referencePixelsPerUnit = 1.f;  // the canvas's, for sprite sizes
  DrawKey key;                         // the canvas's place among the layers
  bool pixelSnap = true;               // the canvas's
};

}  // namespace engine::ui
