#pragma once
// One move of the emoji meter, worked out before anything is shown: the tier the bar runs on,
// where it starts and where it ends. A win adds 1 / the tier's wins; a rewarded video adds its
// points. The move is stored at once; the bar only shows it afterwards.
namespace emoji {

struct MeterStep {
  int tier = 0;
  float from = 0;
  float to = 0;  // 1: the tier fills

  bool fills() const { return to >= 1; }
};

// A step of `add` (a share of a whole tier) from `fill`. The shares of a tier's wins are
// floats that need not sum to exactly 1 (twelve twelfths make 0.9999999), so a bar within a
// hair of full counts as full: a tier of n wins fills on its n-th win, never later.
MeterStep StepFrom(int tier, float fill, float add);

}  // namespace emoji
