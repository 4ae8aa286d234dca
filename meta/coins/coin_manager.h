#pragma once
// The player's coin wallet: one for the whole run, shared by the levels (which
// pay in) and the island (which spends). The balance lives in the store under
// "COINS" and every change is written at once.
//
//   CoinManager::Instance()->EarnCoinsNoUI(reward);
//   CoinManager::Instance()->EarnCoinFromPosition(reward, counterPosition, false);
#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/store/persistent_property.h"
#include "platform/sdk_singleton.h"

class CoinManager final : public platform::SdkSingleton<CoinManager> {
 public:
  static constexpr const char* kCoinsKey = "COINS";
  static constexpr int kDebugAmount = 500;

  // Raised with the number the counters should show.
  engine::SafeCallbackList<int> onCoinChange{"CoinManager.onCoinChange"};
  // The balance. The island reads and writes it directly; such a write raises nothing.
  engine::PersistentInt coinCurrency{kCoinsKey, 0};

  // The living wallet; throws std::logic_error naming the problem when there is none.
  static CoinManager& Require();

  int balance() const { return coinCurrency.Value(); }

  void EarnCoins(int coinIncrease);
  void EarnCoinsNoUI(int coinIncrease);
  // No check: the balance may go below zero. Keeping it positive is the caller's job.
  void SpendCoins(int coinDecrease);
  // Only what the counters show; the balance is untouched.
  void UpdateCoinsUI(int coins);
  // Flies coins from position into the counter, counting up from the balance
  // before quantity was earned. Earn the same quantity first (EarnCoinsNoUI).
  void EarnCoinFromPosition(int quantity, glm::vec3 position, bool isWorldPosition);
  // Stops every coin in flight where it is.
  void StopAllUICoins();

  // Developer controls: earn or spend a fixed handful.
  void EarnCoins() { EarnCoins(kDebugAmount); }
  void SpendCoins() { SpendCoins(kDebugAmount); }

 protected:
  bool WantsTick() const override { return false; }
};
