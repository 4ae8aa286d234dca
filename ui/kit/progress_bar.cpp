/*
 * Turns a 0 to 1 progress value into the width of the fill. SetProgress jumps there and AnimateTo
 * tweens there, and both end in Layout(). Nothing runs per frame, so a resized bar keeps its old
 * fill until progress is set again.
 */
#include "ui/kit/progress_bar.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"

namespace kit {

void ProgressBarView::SetProgress(float progress) {
  // A tween left running would overwrite the new value on its next step.
  if (tween_) tween_->Kill();
  tween_.reset();
  progress_ = std::clamp(progress, 0.f, 1.f);
  Layout();
}

void ProgressBarView::AnimateTo(float progress, float seconds) {
  const float target = std::clamp(progress, 0.f, 1.f);
  if (tween_) tween_->Kill();
  // The start is read from progress_, so a retarget halfway carries on from the width on screen.
  tween_ = engine::Tweens::Float([this] { return progress_; },
                                 [this](float p) {
                                   progress_ = p;
                                   Layout();
                                 },
                                 target, seconds);
  tween_->SetEase(engine::Ease::OutCubic)->SetUpdate(true)->SetTarget(gameObject().handle());
}

void ProgressBarView::Layout() {
  if (!fill) return;
  auto* self = GetComponent<engine::ui::RectTransform>();
  if (!self) return;
  // The inset comes off both ends: a 400 wide bar with inset 8 has 384 to fill, or 192 at half
  // progress. A bar narrower than its rims gives 0, not a negative width.
  const float inner = std::max(0.f, self->size().x - 2 * fillInset);
  fill->sizeDelta.x = inner * progress_;
  fill->gameObject().SetActive(progress_ > 0.001f);
}

}  // namespace kit
