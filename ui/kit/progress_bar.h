#pragma once
// A rounded bar that fills from the left: the ink-soft track with a tinted
// pill inside it. The fill is 3-sliced, so its round ends keep their shape at
// any progress; at 0 it hides.
#include "engine/core/behaviour.h"
#include "engine/tween/tween.h"

namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

namespace kit {

class ProgressBarView : public engine::Behaviour {
 public:
  engine::ui::Image* back = nullptr;
  engine::ui::RectTransform* fill = nullptr;
  float fillInset = 8;  // track rim around the fill, canvas units

  float progress() const { return progress_; }
  // Clamped to 0..1.
  void SetProgress(float progress);
  // Eases there over real time (the bar also fills under a paused game).
  void AnimateTo(float progress, float seconds = 0.4f);

 protected:
  bool WantsTick() const override { return false; }

 private:
  void Layout();
  float progress_ = 0;
  engine::TweenPtr tween_;
};

}  // namespace kit
