#include "game/map/drag_passes_to_map.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/map/map_scroller.h"

float DragPassesToMap::CanvasY() const {
  const auto* rect = GetComponent<engine::ui::RectTransform>();
  const engine::ui::Canvas* canvas = rect ? rect->canvas() : nullptr;
  const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.f;
  return world().input().mousePosition().y / scale;
}

void DragPassesToMap::OnPointerDown() {
  pressed_ = true;
  startY_ = CanvasY();
}

void DragPassesToMap::OnPointerDrag() {
  MapScroller* map = scroller.get();
  if (!pressed_ || !map) return;
  if (!passing_ && std::abs(CanvasY() - startY_) > kSlop) {
    passing_ = true;
    // The release must not press PLAY: the button sits this press out.
    if (engine::ui::Button* b = button.get()) b->interactable = false;
    map->OnPointerDown();
  }
  if (passing_) map->OnPointerDrag();
}

void DragPassesToMap::OnPointerUp() {
  pressed_ = false;
  if (passing_)
    if (MapScroller* map = scroller.get()) map->OnPointerUp();
}

void DragPassesToMap::Update() {
  // After the frame of the release (its click already refused), the button
  // takes presses again.
  if (!passing_ || pressed_) return;
  passing_ = false;
  if (engine::ui::Button* b = button.get()) b->interactable = true;
}
