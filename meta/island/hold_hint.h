#pragma once
// "Hold to build" at the foot of the filler screen, with a hand pressing on
// the object to build. It gets out of the way while the player holds and
// comes back a moment after they let go; with no coins left it says where
// coins come from.
#include "engine/core/behaviour.h"
#include "engine/tween/tween.h"
#include "meta/island/subscription.h"

namespace engine::ui {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine::ui
class MetaEvents;
class FillerObject;

class HoldHint : public engine::Behaviour {
 public:
  static constexpr float kReappearDelay = 1.2f;

  engine::ui::CanvasGroup* group = nullptr;
  engine::ui::Text* text = nullptr;
  engine::ui::RectTransform* hand = nullptr;  // on a layer over the whole canvas
  float handHeight = 0.6f;                    // where on the object the fingertip rests, 0 foot .. 1 top

  bool showing() const { return showing_; }

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnHeld();
  void OnReleased();
  void FadeTo(float alpha, float seconds, float delay);
  void RefreshText();
  void PlaceHand();
  void PlaceHandOn(const FillerObject& object);

  island::Subscription<MetaEvents> onHolded_;
  island::Subscription<MetaEvents> onEndHold_;
  // A release inside the pause after a finished object places the hand on
  // that object; it moves on with the island's next one.
  island::Subscription<MetaEvents, FillerObject*> onSetObject_;
  engine::TweenPtr fade_;
  engine::TweenPtr press_;
  bool showing_ = true;
};
