#pragma once
// A coin counter on screen: shows the number the wallet announces and pulses
// each time it changes (every landing coin of a fly-in, every spend).
#include "engine/core/behaviour.h"
#include "engine/core/event.h"

namespace engine::ui {
class Text;
class TweenAnimation;
}  // namespace engine::ui

class CoinWidget : public engine::Behaviour {
 public:
  engine::ui::Text* coinText = nullptr;
  engine::ui::TweenAnimation* scaleAnimation = nullptr;  // the pulse, replayed from its start

  void UpdateWidget(int coins);
  // Shows the balance itself (after a fly-in that left a remainder).
  void UpdateCurrentCoins();

  void Start() override;
  void OnDestroy() override;

 protected:
  bool WantsTick() const override { return false; }

 private:
  engine::ListenerId subscription_ = 0;
};
