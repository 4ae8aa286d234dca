#pragma once
// Tweens for interface elements, next to the engine's transform tweens:
//
//   engine::Tweens::AnchorPos(panel, {0, 0}, 0.35f)->SetEase(engine::Ease::OutBack);
//   engine::Tweens::Fade(popupGroup, 0.f, 0.2f)->OnComplete([&] { popup.SetActive(false); });
//
// Each is bound to the element's object, so it dies quietly with it.
#include <glm/glm.hpp>

#include "engine/core/camera.h"
#include "engine/tween/tween.h"

namespace engine {
namespace ui {
class RectTransform;
class CanvasGroup;
class Graphic;
class Image;
}  // namespace ui

namespace Tweens {

TweenPtr AnchorPos(ui::RectTransform& rect, glm::vec2 to, float duration);
TweenPtr AnchorPosX(ui::RectTransform& rect, float to, float duration);
TweenPtr AnchorPosY(ui::RectTransform& rect, float to, float duration);
TweenPtr SizeDelta(ui::RectTransform& rect, glm::vec2 to, float duration);
// CanvasGroup alpha.
TweenPtr Fade(ui::CanvasGroup& group, float to, float duration);
// A graphic's colour alpha; ColorTo moves all four channels.
TweenPtr Fade(ui::Graphic& graphic, float to, float duration);
TweenPtr ColorTo(ui::Graphic& graphic, Color to, float duration);
// An image's fillAmount (progress bars, radial timers).
TweenPtr FillAmount(ui::Image& image, float to, float duration);

}  // namespace Tweens
}  // namespace engine
