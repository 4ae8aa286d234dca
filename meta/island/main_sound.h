#pragma once
// The clink of every coin that leaves the coin display. Each one is a
// one-shot on a free channel, so a stream of coins overlaps instead of
// cutting itself off.
#include <string>

#include "engine/core/behaviour.h"
#include "meta/island/subscription.h"

namespace engine {
class AudioSystem;
}
class MetaEvents;

class MainSound : public engine::Behaviour {
 public:
  std::string _coinSound = "coin";
  float _volume = 0.55f;
  engine::AudioSystem* _audioSource = nullptr;

  void OnCoinStartFly();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 protected:
  bool WantsTick() const override { return false; }

 private:
  island::Subscription<MetaEvents> onCoinStartFly_;
};
