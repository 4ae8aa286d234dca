/*
 * Runs one bonus level from its stored number to its payout. Awake must pick the look before Start
 * places the nail game and passes it on; the painted nails, or the W key, then lead to Win, which
 * stores the new count with its coins before the victory routine starts.
 */
#include "game/bonus/bonus_level_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/store/prefs.h"
#include "engine/store/store_change_scope.h"
#include "game/managers/analytics.h"
#include "game/managers/vibration_manager.h"
#include "game/seam/scene_names.h"
#include "game/utilities/match_width.h"
#include "minigames/painting/nail_game_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/screens/victory_bonus_screen.h"

void BonusLevelManager::Awake() {
  _numLevel = engine::Prefs::GetInt(NailBonusGame, 0);
  // Points into bonusLevelData's own list, so NailDatas must not change while the level runs.
  _data = &bonusLevelData.GetData(_numLevel);
  if (matchWidth) matchWidth->SetUp();
}

void BonusLevelManager::Start() {
  if (!bonusLevelData.BonusLevel1) return;
  _bonusLevelGO = world().Instantiate(bonusLevelData.BonusLevel1, nullptr);
  if (auto* nails = _bonusLevelGO->GetComponent<NailGameManager>()) {
    nails->Init(*_data);
    nails->AllNailsPainted.Add([this] { Win(); });
  }
  if (Analytics* report = Analytics::Instance()) report->Begin(_numLevel + kSdkLevelBase);
}

void BonusLevelManager::Update() {
  if (world().input().GetKeyDown(engine::Key::W)) Win();
}

void BonusLevelManager::Win() {
  // Reported before the counter goes up, so the number matches the one Start gave to Begin.
  if (Analytics* report = Analytics::Instance()) report->Win(_numLevel + kSdkLevelBase, Scenes::kBonus);
  ++_numLevel;
  {
    // The counter and the coins it pays are one change: a kill keeps both or neither.
    engine::StoreChangeScope change;
    engine::Prefs::SetInt(NailBonusGame, _numLevel);
    // Without a bonus victory screen the count still rises, but no coins are paid.
    auto* screen = dynamic_cast<VictoryBonusScreen*>(victoryWindow);
    if (screen) screen->EarnCoinsFromVictory(screen->coinsForWin);
  }
  if (VibrationManager* haptics = VibrationManager::Instance()) haptics->Victory();
  StartRoutine(WinSequence());
}

engine::Routine BonusLevelManager::WinSequence() {
  PlayConfetti();
  // The coins are already stored, so leaving during this pause loses only the window.
  co_await engine::RealSeconds(1.5);
  if (WindowManager::instance.get() && victoryWindow) WindowManager::instance->ShowWindow(victoryWindow);
}

void BonusLevelManager::PlayConfetti() {
  if (!Confetti) return;
  for (engine::Transform* child : Confetti->transform().children())
    if (auto* particles = child->gameObject().GetComponent<engine::ParticleSystem>()) particles->Play();
}
