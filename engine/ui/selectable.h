#pragma once
// The shared part of buttons and toggles: whether they take presses, and the
// pressed look. While a finger is down on it the element shrinks a little and
// darkens; when the finger lifts (or slides off) it springs back with a small
// overshoot. The look runs on real time, so it still plays while the game is
// paused behind a popup.
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/camera.h"
#include "engine/core/handle.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_target.h"

namespace engine::ui {

class Graphic;

class Selectable : public Behaviour, public PointerTarget {
 public:
  // Hooks the game points at its audio and haptics; every button and toggle
  // calls them when clicked (if its clickFeedback is on).
  static std::function<void()> onAnyClickSound;
  static std::function<void()> onAnyClickHaptic;

  bool interactable = true;
  bool clickFeedback = true;
  // The graphic that darkens; the Graphic on this object when left empty.
  Handle<Graphic> targetGraphic;
  float pressedScale = 0.92f;
  Color pressedTint{0.8f, 0.8f, 0.8f, 1.f};
  float pressSeconds = 0.08f;
  float releaseSeconds = 0.25f;

  // Own flag and every CanvasGroup above.
  bool IsInteractable() const;
  // Whether the pressed look is (partly) showing.
  bool showsPressedLook() const { return lookShown_; }
  // How far into the pressed look: 0 at rest, 1 fully pressed (overshoots below 0 on the way back).
  float pressAmount() const { return amount_; }

  void OnPointerDown() override;
  void OnPointerUp() override;
  void OnPointerDrag() override;
  void OnPointerClick() override;
  void OnDisable() override;

 protected:
  bool WantsTick() const override { return false; }
  // A click on an interactable element, released over it.
  virtual void OnClicked() = 0;
  static void PlayClickFeedback();

 private:
  Graphic* TintTarget() const;
  void AnimateTo(bool pressed);
  void ApplyAmount(float amount);
  void ResetLook();

  TweenPtr tween_;
  glm::vec3 restScale_{1.f};
  float amount_ = 0;
  bool lookShown_ = false;
  bool held_ = false;
  bool pressedLook_ = false;
};

}  // namespace engine::ui
