#pragma once
// Something an interface draws: the base of Image and Text. A graphic with
// raycastTarget set takes presses over its rect, even where it is clear, so a
// transparent full-screen image makes a blocker behind a popup.
#include "engine/core/behaviour.h"
#include "engine/core/camera.h"
#include "engine/render/render_context.h"

namespace engine::ui {

class RectTransform;
struct UiDrawState;

class Graphic : public Behaviour {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  RectTransform& rectTransform() const;

  // A multiplier owned by the element's button or toggle (the darker pressed
  // look), kept apart from color so game code can set color freely.
  Color stateTint() const { return stateTint_; }
  void SetStateTint(Color tint) { stateTint_ = tint; }
  // color * stateTint, with the alpha the groups above give.
  Color FinalColor(float groupAlpha) const;

  // Adds this graphic's draws; state carries its placement on screen.
  virtual void Submit(RenderContext& context, const UiDrawState& state) const = 0;

  void Awake() override;

 protected:
  bool WantsTick() const override { return false; }

 private:
  Color stateTint_ = Color::White();
};

}  // namespace engine::ui
