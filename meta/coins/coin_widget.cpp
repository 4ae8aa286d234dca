/*
 * Shows the wallet's number as text and replays the pulse at each announcement, from Start until
 * the widget is destroyed.
 */
#include "meta/coins/coin_widget.h"

#include <string>

#include "engine/ui/text.h"
#include "engine/ui/tween_animation.h"
#include "meta/coins/coin_manager.h"

void CoinWidget::Start() {
  CoinManager& wallet = CoinManager::Require();
  // The subscription only brings later changes, so the current balance is shown by hand first.
  UpdateWidget(wallet.balance());
  subscription_ = wallet.onCoinChange.Add([this](int coins) { UpdateWidget(coins); });
}

void CoinWidget::OnDestroy() {
  if (subscription_ == 0) return;
  // Uses Instance and not Require, since the wallet may already be gone at this point and that
  // must not throw.
  if (CoinManager* wallet = CoinManager::Instance()) wallet->onCoinChange.Remove(subscription_);
  subscription_ = 0;
}

void CoinWidget::UpdateWidget(int coins) {
  if (scaleAnimation) scaleAnimation->Restart();
  if (coinText) coinText->text = std::to_string(coins);
}

void CoinWidget::UpdateCurrentCoins() { UpdateWidget(CoinManager::Require().balance()); }
