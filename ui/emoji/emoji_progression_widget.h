#pragma once
// The emoji meter on the victory and fail screens: the current tier's emoji in
// a round frame, its title, and a bar with the percentage. After a win the bar
// runs from the old to the new fill over about a second; when it fills up the
// next tier's emoji pops in with a punch, sparkles, a rotating shine and a
// haptic bump.
//
//   widget->UpdateEmojiWidget();                 // show where the player stands
//   co_await engine::Seconds(0.4);
//   widget->Animate();                           // one win (does not wait for the bar)
//   ...
//   widget->RVAnimate();                         // the rewarded video's extra points
#include <string>

#include "engine/core/behaviour.h"
#include "ui/emoji/gif_progression_data.h"
#include "ui/emoji/meter_step.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
class TweenAnimation;
}  // namespace ui
}  // namespace engine
namespace kit {
class ProgressBarView;
}
class EmojiFlipbook;
class SparkleBurst;

class EmojiProgressionWidget : public engine::Behaviour {
 public:
  engine::ui::Text* progressionNumberText = nullptr;
  engine::ui::Text* progressionTitleText = nullptr;
  EmojiFlipbook* progressionIcon = nullptr;
  kit::ProgressBarView* progressionFillBar = nullptr;
  int PercentageRVProgressiona = 25;  // points a rewarded video adds
  float previousPercentage = 0;
  float finalPercentage = 0;
  engine::GameObject* shineRotator = nullptr;
  engine::ui::TweenAnimation* scaleTween = nullptr;  // optional
  SparkleBurst* sparkles = nullptr;                  // optional
  // Optional: "NEW TIER!" over the meter for a moment when a new tier opens,
  // while the tier's name under it punches.
  engine::GameObject* tierBanner = nullptr;
  float tierBannerSeconds = 1.8f;
  std::string celebrationSound = "pop";

  // Shows the stored tier and fill (before a win not yet shown), without animation.
  void UpdateEmojiWidget();
  // One win: the one already stored (EmojiProgressionManager::StoreWin), or else one stored
  // now; then animates the bar on later frames.
  engine::RoutineId Animate();
  // The rewarded video's step, PercentageRVProgressiona points, stored at once and animated.
  engine::RoutineId RVAnimate();

 protected:
  bool WantsTick() const override { return false; }

 private:
  engine::Routine AnimateStep(emoji::MeterStep step);
  void ShowFill(float fill, const std::string& text);
  void Celebrate(bool newTier);
  engine::Routine ShowTierBanner();
  engine::RoutineId bannerRoutine_ = 0;
};
