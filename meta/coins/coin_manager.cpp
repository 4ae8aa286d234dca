/*
 * Keeps the stored balance and the announced number apart, so the counter can lag behind while
 * coins fly. EarnCoins and SpendCoins change both, EarnCoinsNoUI only the balance, and
 * UpdateCoinsUI only the announcement.
 */
#include "meta/coins/coin_manager.h"

#include <stdexcept>

#include "meta/coins/coin_feedback.h"

CoinManager& CoinManager::Require() {
  if (CoinManager* wallet = Instance()) return *wallet;
  throw std::logic_error("no CoinManager: the first scene must hold one");
}

void CoinManager::EarnCoins(int coinIncrease) {
  // Stored before the event is raised, so a listener that reads the balance finds the new sum.
  coinCurrency = coinCurrency.Value() + coinIncrease;
  onCoinChange.Invoke(coinCurrency.Value());
}

void CoinManager::EarnCoinsNoUI(int coinIncrease) { coinCurrency = coinCurrency.Value() + coinIncrease; }

void CoinManager::SpendCoins(int coinDecrease) {
  coinCurrency = coinCurrency.Value() - coinDecrease;
  onCoinChange.Invoke(coinCurrency.Value());
}

void CoinManager::UpdateCoinsUI(int coins) { onCoinChange.Invoke(coins); }

void CoinManager::EarnCoinFromPosition(int quantity, glm::vec3 position, bool isWorldPosition) {
  // With 20 just earned and a balance of 120, the count starts from 100.
  CoinFeedback::Require().EarnCoinFromPosition(coinCurrency.Value() - quantity, quantity, position, isWorldPosition);
}

void CoinManager::StopAllUICoins() { CoinFeedback::Require().StopAllUICoins(); }
