#pragma once
// Walks of a canvas's element tree in draw order: a parent before its
// children, earlier siblings before later ones (so later ones draw on top).
// Inactive objects and nested canvases (which draw on their own) are left out,
// with everything under them. Objects without a RectTransform end the walk
// down their branch.
#include <vector>

#include "engine/core/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

class Canvas;

struct UiNode {
  GameObject* object = nullptr;
  RectTransform* rect = nullptr;
  Affine2 toCanvas{1.f};
  Rect localRect;
  GroupState groups;
};

// Every element with its placement, in draw order.
void FlattenCanvas(const Canvas& canvas, std::vector<UiNode>& into);  // reuses into's memory
inline std::vector<UiNode> FlattenCanvas(const Canvas& canvas) {
  std::vector<UiNode> nodes;
  FlattenCanvas(canvas, nodes);
  return nodes;
}

}  // namespace engine::ui
