#pragma once
// The coin fly-in: coins burst out around a point and sweep into the coin
// counter, and each coin that lands steps the counter up by coinsPerFeedback
// with a clink and a light tap.
//
// The template coin, its copies and finalLocation share one parent (a layer
// that fills the canvas); every position here is a local position in that
// parent: relative to its centre (see ui_space.h).
#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/singleton.h"
#include "meta/coins/curve.h"

namespace engine::ui {
class RectTransform;
}

class CoinFeedback : public engine::Behaviour {
 public:
  // The effect the wallet drives: the first one made and still alive.
  static inline engine::Singleton<CoinFeedback> instance;
  // The instance; throws std::logic_error when the scene has none.
  static CoinFeedback& Require();

  int coinsPerFeedback = 5;                            // coins one flying coin stands for
  engine::ui::RectTransform* canvas = nullptr;         // maps viewport points to canvas units
  engine::ui::RectTransform* entryTemplate = nullptr;  // copied at start, then hidden
  int quantity = 0;                                    // copies: the most coins in the air at once
  std::vector<engine::ui::RectTransform*> entries;
  engine::ui::RectTransform* finalLocation = nullptr;  // the counter: where the coins land
  float totalTime = 0.5f;                              // flight of the first coin, seconds
  coins::Curve curve = DefaultSweep();                 // sweep progress by normalised flight time
  int width = 300;                                     // burst radius, canvas units

  // Landing feedback.
  std::string arrivalSound = "coin";
  float arrivalVolume = 0.45f;
  float launchPopSeconds = 0.22f;  // a coin pops from small to full size as it bursts out

  // Lingers near the burst point, then rushes into the counter.
  static coins::Curve DefaultSweep();

  void EarnCoinFromPosition(int initialCoins, int quantityEarned, glm::vec3 position, bool isWorldPosition);
  void GetCoinFromPosition(int initialCoins, int quantityEarned, glm::vec3 position);
  // One coin's flight; numCoin counts from 1 and sets the counter on landing.
  engine::Routine StartFeedback(int initialCoins, int numCoin, engine::ui::RectTransform* entry, glm::vec3 position,
                                glm::vec3 finalPosition, float flightTime);
  // A world point as a local position relative to the canvas centre.
  glm::vec3 ConvertWorldPositionToUIPosition(glm::vec3 worldPosition) const;
  // Freezes every coin in flight where it is; the counter steps no further.
  void StopAllUICoins();

  // Where the coins land now, in the layer's space.
  glm::vec3 FinalPosition() const;
  // Any element's local position in the layer's space, e.g. the reward label
  // the coins should burst out of.
  glm::vec3 LocalPositionOf(const engine::ui::RectTransform& element) const;
  // How many coins are in the air.
  int CoinsInFlight() const;

  void Start() override;

 protected:
  engine::SingletonSlot* singletonSlot() override { return &instance; }
  bool WantsTick() const override { return false; }

 private:
  engine::ui::RectTransform* HiddenEntry() const;
  void PopOut(engine::ui::RectTransform& entry);
  void Land(int counterValue);
};
