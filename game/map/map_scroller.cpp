#include "game/map/map_scroller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"

namespace ui = engine::ui;

ui::RectTransform& MapScroller::viewport() const { return gameObject().RequireComponent<ui::RectTransform>(); }

float MapScroller::ViewHeight() const { return viewport().rect().height; }

float MapScroller::scroll() const { return content ? -content->anchoredPosition.y : 0; }

float MapScroller::maxScroll() const {
  if (!content) return 0;
  return std::max(0.f, content->rect().height - ViewHeight());
}

void MapScroller::SetScroll(float value) {
  if (!content) return;
  content->anchoredPosition.y = -std::clamp(value, 0.f, maxScroll());
}

float MapScroller::ClearMiddleY() const {
  const engine::Rect view = viewport().CanvasBounds();
  return view.y + coveredBottom + (view.height - coveredTop - coveredBottom) / 2;
}

void MapScroller::CenterOn(const ui::RectTransform& target) {
  velocity_ = 0;
  // Scrolling by d moves every point of the map down by d.
  SetScroll(scroll() + target.CanvasBounds().center().y - ClearMiddleY());
}

bool MapScroller::Shows(const ui::RectTransform& target) const {
  const engine::Rect view = viewport().CanvasBounds();
  const engine::Rect box = target.CanvasBounds();
  return box.y >= view.y + coveredBottom && box.y + box.height <= view.y + view.height - coveredTop &&
         box.x >= view.x && box.x + box.width <= view.x + view.width;
}

float MapScroller::PointerY() const { return viewport().ScreenToLocal(world().input().mousePosition()).y; }

void MapScroller::OnPointerDown() {
  dragging_ = true;
  velocity_ = 0;
  lastPointerY_ = PointerY();
}

void MapScroller::OnPointerDrag() {
  if (!dragging_) return;
  const float y = PointerY();
  const float moved = y - lastPointerY_;
  lastPointerY_ = y;
  // The map sticks to the finger: moving it up scrolls towards the start.
  const float before = scroll();
  SetScroll(before - moved);
  const float dt = world().time().unscaledDeltaTime();
  if (dt > 0) {
    // Smoothed, so one uneven frame does not decide the flick.
    const float frameVelocity = (scroll() - before) / dt;
    velocity_ = 0.6f * frameVelocity + 0.4f * velocity_;
  }
}

void MapScroller::OnPointerUp() { dragging_ = false; }

void MapScroller::Update() {
  if (dragging_ || velocity_ == 0) return;
  const float dt = world().time().unscaledDeltaTime();
  const float before = scroll();
  SetScroll(before + velocity_ * dt);
  velocity_ *= std::exp(-deceleration * dt);
  // Stop at an end, or once the glide is too slow to see.
  if (std::abs(velocity_) < stopSpeed || scroll() == before) velocity_ = 0;
}
