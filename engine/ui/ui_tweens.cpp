/*
 * Each function here wraps one property of an interface element in a getter and a setter and
 * passes them to Between, which builds the tween, binds it to the element's object and adds it to
 * the current TweenSystem. The start value is read when the tween starts, not when it is made, so
 * a delayed or chained one picks up from wherever the element is by then.
 */
#include "engine/ui/ui_tweens.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine::Tweens {
namespace {

// A tween from the value get() reads when it starts to `to`, bound to the
// owner's object so it stops when the object goes.
template <typename T, typename Get, typename Set>
TweenPtr Between(Behaviour& owner, Get get, Set set, T to, float duration) {
  // Held by shared pointer because the start callback writes the value and the update callback
  // reads it, and both outlive this call.
  auto from = std::make_shared<T>();
  // From 10 to 30, p = 0.25 sets 15. p is not clamped here, so an ease that overshoots to 1.1 sets
  // 32.
  auto tween = std::make_shared<Tween>(
      duration, [from, get] { *from = get(); }, [from, set, to](float p) { set(*from + (to - *from) * p); });
  // The callbacks hold a raw pointer to the element, so the tween must not run on after its object
  // is gone.
  tween->SetTarget(owner.gameObject().handle());
  return TweenSystem::Current().Add(tween);
}

}  // namespace

TweenPtr AnchorPos(ui::RectTransform& rect, glm::vec2 to, float duration) {
  ui::RectTransform* r = &rect;
  return Between<glm::vec2>(
      rect, [r] { return r->anchoredPosition; }, [r](glm::vec2 v) { r->anchoredPosition = v; }, to, duration);
}

TweenPtr AnchorPosX(ui::RectTransform& rect, float to, float duration) {
  // Writes x alone, so it can run beside AnchorPosY on one element without either undoing the
  // other.
  ui::RectTransform* r = &rect;
  return Between<float>(
      rect, [r] { return r->anchoredPosition.x; }, [r](float v) { r->anchoredPosition.x = v; }, to, duration);
}

TweenPtr AnchorPosY(ui::RectTransform& rect, float to, float duration) {
  ui::RectTransform* r = &rect;
  return Between<float>(
      rect, [r] { return r->anchoredPosition.y; }, [r](float v) { r->anchoredPosition.y = v; }, to, duration);
}

TweenPtr SizeDelta(ui::RectTransform& rect, glm::vec2 to, float duration) {
  ui::RectTransform* r = &rect;
  return Between<glm::vec2>(
      rect, [r] { return r->sizeDelta; }, [r](glm::vec2 v) { r->sizeDelta = v; }, to, duration);
}

TweenPtr Fade(ui::CanvasGroup& group, float to, float duration) {
  ui::CanvasGroup* g = &group;
  return Between<float>(
      group, [g] { return g->alpha; }, [g](float v) { g->alpha = v; }, to, duration);
}

TweenPtr Fade(ui::Graphic& graphic, float to, float duration) {
  ui::Graphic* g = &graphic;
  return Between<float>(
      graphic, [g] { return g->color.a; }, [g](float v) { g->color.a = v; }, to, duration);
}

TweenPtr ColorTo(ui::Graphic& graphic, Color to, float duration) {
  ui::Graphic* g = &graphic;
  // Between subtracts and scales its values, so the colour travels as a vec4 and is rebuilt on
  // each update.
  const glm::vec4 target{to.r, to.g, to.b, to.a};
  return Between<glm::vec4>(
      graphic, [g] { return glm::vec4(g->color.r, g->color.g, g->color.b, g->color.a); },
      [g](glm::vec4 v) {
        g->color = Color{v.r, v.g, v.b, v.a};
      },
      target, duration);
}

TweenPtr FillAmount(ui::Image& image, float to, float duration) {
  ui::Image* i = &image;
  return Between<float>(
      image, [i] { return i->fillAmount; }, [i](float v) { i->fillAmount = v; }, to, duration);
}

}  // namespace engine::Tweens
