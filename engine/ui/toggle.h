#pragma once
// An on/off switch (the settings popup's haptics and sound switches). A click
// flips it; the on and off looks are objects shown for one state and hidden
// for the other, and an optional knob slides between two anchored positions.
#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

class RectTransform;

class Toggle : public Selectable {
 public:
  SafeCallbackList<bool> onValueChanged{"Toggle.onValueChanged"};

  Handle<GameObject> onLook;
  Handle<GameObject> offLook;
  Handle<RectTransform> knob;
  glm::vec2 knobOffPosition{0.f, 0.f};
  glm::vec2 knobOnPosition{0.f, 0.f};
  float knobSeconds = 0.15f;

  bool isOn() const { return isOn_; }
  // Raises onValueChanged only when the value changes and notify is set.
  // animate: the knob slides instead of jumping.
  void SetIsOn(bool on, bool notify = true, bool animate = false);

  void Start() override { ShowState(false); }

 protected:
  void OnClicked() override { SetIsOn(!isOn_, true, true); }

 private:
  void ShowState(bool animate);
  bool isOn_ = false;
  TweenPtr knobTween_;
};

}  // namespace engine::ui
