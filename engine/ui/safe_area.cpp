/*
 * Turns the screen's safe area into anchor fractions on the element's RectTransform. Enabling
 * applies it at once and registers the element with the UI event system, whose layout pass then
 * calls Refresh. The applied rect and screen size are kept, so Refresh does nothing until one of
 * them differs.
 */
#include "engine/ui/safe_area.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event_system.h"

namespace engine::ui {

void SafeArea::Apply() {
  const Screen& screen = world().screen();
  // Guards the division below against a zero size.
  if (screen.width <= 0 || screen.height <= 0) return;
  RectTransform* rt = GetComponent<RectTransform>();
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  const glm::vec2 pixels{static_cast<float>(screen.width), static_cast<float>(screen.height)};
  const Rect& safe = screen.safeArea;
  // Anchors are fractions of the parent, which fills the screen.
  rt->SetAnchors(glm::vec2(safe.x, safe.y) / pixels, glm::vec2(safe.x + safe.width, safe.y + safe.height) / pixels);
  // With no extra size or offset the rect is exactly the anchored span: y 100 and height 1800 on a
  // 2000 pixel screen give anchors 0.05 to 0.95.
  rt->sizeDelta = {0.f, 0.f};
  rt->anchoredPosition = {0.f, 0.f};
  applied_ = safe;
  appliedScreen_ = {screen.width, screen.height};
}

void SafeArea::OnEnable() {
  Apply();
  UiEventSystem::Of(world()).RegisterLayout(*this);
}

void SafeArea::OnDisable() {
  // Of would create a missing system; here a missing one means there is nothing to undo.
  if (auto* events = world().GetSystem<UiEventSystem>()) events->UnregisterLayout(*this);
}

void SafeArea::Refresh() {
  const Screen& screen = world().screen();
  const Rect& safe = screen.safeArea;
  const bool same = safe.x == applied_.x && safe.y == applied_.y && safe.width == applied_.width &&
                    safe.height == applied_.height && appliedScreen_ == glm::ivec2(screen.width, screen.height);
  if (!same) Apply();
}

}  // namespace engine::ui
