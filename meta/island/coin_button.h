#pragma once
// The coin display of the filler screen. It shows the scene's working balance
// and, on every fill step, flies a coin from its pool to a random spot around
// the coins-left label. When the coin lands both numbers catch up. The step
// that finishes an object flies no coin.
#include "engine/core/behaviour.h"
#include "engine/tween/tween.h"
#include "meta/island/subscription.h"

namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui
class CoinsPool;
class CoinsLeftUI;

class CoinButton : public engine::Behaviour {
 public:
  static constexpr int kLandingSpread = 70;  // canvas units around the label's anchor, each axis
  static constexpr float kFlightSeconds = 0.5f;
  static constexpr float kShrinkSeconds = 0.3f;

  CoinsPool* _coinsPool = nullptr;
  CoinsLeftUI* _coinsLeftUI = nullptr;
  engine::ui::Text* _coinsText = nullptr;
  engine::ui::RectTransform* _coinIcon = nullptr;  // punched as coins leave it (optional)
  float _initialScaleCoins = 1.5f;

  void OnFillObject();
  void OnCompleteFly(engine::ui::RectTransform* bufCoin);
  void UpdateButtonCoinsText();
  void UpdateLeftCoinsText();

  void Start() override;
  void OnDestroy() override;

 protected:
  bool WantsTick() const override { return false; }

 private:
  void PunchIcon();

  island::Subscription<CoinsLeftUI> onFillLeftCoins_;
  engine::TweenPtr iconPunch_;
};
