/*
 * Shows a bonus win whose coins are already stored: Show sets the label and the island button,
 * then a routine waits briefly and flies the coins in from the coin widget. EarnCoinsFromVictory
 * is the separate call that changes the balance, so it does not belong in Show. CompleteLevel
 * leaves for the gameplay scene.
 */
#include "ui/screens/victory_bonus_screen.h"

#include <fmt/format.h>

#include "engine/core/world.h"
#include "engine/store/prefs.h"
#include "engine/ui/rect_transform.h"
#include "game/seam/scene_names.h"
#include "meta/coins/coin_feedback.h"
#include "meta/coins/coin_manager.h"

void VictoryBonusScreen::Show() {
  UiWindow::Show();
  if (MetaButton) MetaButton->SetActive(true);
  // Takes the level from lastGameplayLevel and asks no level flow. With MetaCore at 0, level 3
  // gives no hand and level 4 does.
  if (HandTutoMeta) HandTutoMeta->SetActive(MetaHandDue(engine::Prefs::GetInt("MetaCore", 0), lastGameplayLevel));
  if (coinText) coinText->text = fmt::format("+{}", coinsForWin);
  // The coins were stored with the bonus win (BonusLevelManager::Win): this
  // only flies them in.
  // The fly-in belongs to the window: leaving it (a scene load) ends it.
  StartRoutine(ShowSequence());
}

engine::Routine VictoryBonusScreen::ShowSequence() {
  co_await engine::Delay(450);
  ShowUICoinsFromVictory(coinsForWin);
}

void VictoryBonusScreen::EarnCoinsFromVictory(int value) {
  if (CoinManager* coins = CoinManager::Instance()) coins->EarnCoinsNoUI(value);
}

void VictoryBonusScreen::ShowUICoinsFromVictory(int value) {
  CoinManager* coins = CoinManager::Instance();
  CoinFeedback* feedback = CoinFeedback::instance.get();
  auto* from = coinWidget ? coinWidget->GetComponent<engine::ui::RectTransform>() : nullptr;
  if (!coins || !feedback || !from) return;
  coins->EarnCoinFromPosition(value, feedback->LocalPositionOf(*from), false);
}

void VictoryBonusScreen::CompleteLevel() {
  // Stops coins still in flight before their scene is replaced.
  if (CoinManager* coins = CoinManager::Instance()) coins->StopAllUICoins();
  engine::World::Current().LoadScene(Scenes::kParents);
}
