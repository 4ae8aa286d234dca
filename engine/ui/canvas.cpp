/*
 * Sizes a canvas against the screen and ties it to the systems that draw it and send it input. The
 * scale is worked out from the current screen at each call, so a resize needs no notice. Awake
 * makes sure a RectTransform exists, which rectTransform() relies on.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/ui_render_pass.h"

namespace engine::ui {

float CanvasScaleFor(glm::vec2 screenPixels, glm::vec2 referenceResolution, float matchWidthOrHeight) {
  if (screenPixels.x <= 0 || screenPixels.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0)
    return 1.f;
  // Blending logs keeps a screen twice as wide and half as tall at scale 1 for
  // match 0.5, where a plain average would grow it.
  const float byWidth = std::log2(screenPixels.x / referenceResolution.x);
  // On a 1080x2400 screen with the default reference, byWidth is 0 and byHeight about 0.32; match
  // 0.5 gives a scale near 1.118 and a canvas of about 966x2147 units.
  const float byHeight = std::log2(screenPixels.y / referenceResolution.y);
  const float match = std::clamp(matchWidthOrHeight, 0.f, 1.f);
  return std::exp2(byWidth + (byHeight - byWidth) * match);
}

float Canvas::scaleFactor() const {
  const Screen& s = world().screen();
  return CanvasScaleFor({static_cast<float>(s.width), static_cast<float>(s.height)}, referenceResolution,
                        matchWidthOrHeight);
}

glm::vec2 Canvas::size() const {
  const Screen& s = world().screen();
  return glm::vec2(static_cast<float>(s.width), static_cast<float>(s.height)) / scaleFactor();
}

RectTransform& Canvas::rectTransform() const { return gameObject().RequireComponent<RectTransform>(); }

void Canvas::Awake() {
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
  UiRenderPass::Of(world());
  // Registering again on each enable renews the sequence, so a re-enabled canvas takes a new place
  // among equals.
  enableSequence_ = UiEventSystem::Of(world()).Register(this);
}

void Canvas::OnDisable() {
  if (auto* events = world().GetSystem<UiEventSystem>()) events->Unregister(this);
}

}  // namespace engine::ui
