/*
 * Keeps the on/off value and makes the looks and knob match it. Every change goes through SetIsOn,
 * which stores the value, shows it and only then calls listeners, so they see the switch already
 * in its new state.
 */
#include "engine/ui/toggle.h"

#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace engine::ui {

void Toggle::SetIsOn(bool on, bool notify, bool animate) {
  const bool changed = on != isOn_;
  isOn_ = on;
  ShowState(animate);
  if (changed && notify) onValueChanged.Invoke(on);
}

void Toggle::ShowState(bool animate) {
  if (GameObject* o = onLook.get()) o->SetActive(isOn_);
  if (GameObject* o = offLook.get()) o->SetActive(!isOn_);
  RectTransform* k = knob.get();
  if (!k) return;
  // A slide still running would go on writing anchoredPosition over the new target.
  if (knobTween_) knobTween_->Kill();
  knobTween_ = nullptr;
  const glm::vec2 to = isOn_ ? knobOnPosition : knobOffPosition;
  if (animate && knobSeconds > 0) {
    knobTween_ = Tweens::AnchorPos(*k, to, knobSeconds);
    knobTween_->SetEase(Ease::OutCubic)->SetUpdate(true);
  } else {
    k->anchoredPosition = to;
  }
}

}  // namespace engine::ui
