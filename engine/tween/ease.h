#pragma once
// Easing curves: map normalised time [0, 1] to progress.

namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  OutBack,
  InBack,
  InOutBack,
  OutBounce,
  OutElastic
};

float Evaluate(Ease ease, float t);

}  // namespace engine
