/*
 * Gives each graphic a RectTransform on Awake and multiplies its colour by the state tint; the
 * group alpha scales only the alpha channel.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

RectTransform& Graphic::rectTransform() const { return gameObject().RequireComponent<RectTransform>(); }

Color Graphic::FinalColor(float groupAlpha) const {
  return Color{color.r * stateTint_.r, color.g * stateTint_.g, color.b * stateTint_.b,
               color.a * stateTint_.a * groupAlpha};
}

void Graphic::Awake() {
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

}  // namespace engine::ui
