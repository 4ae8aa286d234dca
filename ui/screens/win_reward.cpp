/*
 * Pays the coins first and the meter step second, with a named kill point after each of the two.
 */
#include "ui/screens/win_reward.h"

#include "engine/store/kill_point.h"
#include "ui/emoji/emoji_progression_manager.h"
#include "ui/screens/victory_screen.h"

void StoreWinReward() {
  VictoryScreen* screen = VictoryScreen::instance.get();
  if (!screen) return;
  screen->EarnCoinsFromVictory(screen->coinsForWin);
  engine::KillPoint("win.coins");
  EmojiProgressionManager::Instance()->StoreWin();
  engine::KillPoint("win.meter");
}
