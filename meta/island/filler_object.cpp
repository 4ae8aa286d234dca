#include "meta/island/filler_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/kill_point.h"
#include "engine/store/prefs.h"
#include "engine/store/store_change_scope.h"
#include "engine/store/stored_value.h"
#include "engine/tween/tweens.h"
#include "game/managers/analytics.h"
#include "game/managers/vibration_manager.h"
#include "game/utilities/particles_spawner.h"
#include "meta/coins/coin_manager.h"
#include "meta/island/island.h"
#include "meta/island/main_meta_controller.h"
#include "meta/island/meta_events.h"
#include "meta/island/renderer_looks.h"

namespace {

// Clears a flag when the step that set it ends, also when the step is cut
// short (the object was switched off or a handler threw), so the object can
// never be left waiting for a step that will not finish.
class FlagGuard {
 public:
  explicit FlagGuard(bool& flag) : flag_(flag) { flag_ = true; }
  ~FlagGuard() { flag_ = false; }
  FlagGuard(const FlagGuard&) = delete;
  FlagGuard& operator=(const FlagGuard&) = delete;

 private:
  bool& flag_;
};

}  // namespace

void FillerObject::Awake() {
  _renderer = gameObject().GetComponentsInChildren<engine::SpriteRenderer>();
  _currentCost = _cost;
  restLocalY_ = transform().localPosition().y;
}

std::string FillerObject::CostKey() const {
  const Island* island = _currentIsland.get();
  if (!island) throw std::logic_error(name() + ": not on an island yet");
  return island->name() + kCostKeySuffix;
}

void FillerObject::LoadData() {
  const std::string key = CostKey();
  _currentCost = engine::stored::Clamped(key, 0, _cost, _currentCost);
  _currentFillAmount = 1.f - static_cast<float>(_currentCost) / static_cast<float>(_cost);
}

void FillerObject::ShowCurrent(Island& island, const IslandMaterials& material) {
  _currentIsland = island.handle<Island>();
  LoadData();
  Bounce();
  SetMaterialTo(island::MaterialFor(material, FillType::Filler));
  InitFilledMaterialValues();
}

void FillerObject::Initialize(Island& island, const IslandMaterials& material) { ShowCurrent(island, material); }

void FillerObject::SetActive(const IslandMaterials& material, Island& island) {
  ShowCurrent(island, material);
  MetaEvents& events = MetaEvents::Require();
  onHolded_.To(events, &MetaEvents::OnHolded, [this] { FillObject(); });
  onEndHold_.To(events, &MetaEvents::OnEndHold, [this] { OnEndHold(); });
  _isActive = true;
  events.ObjectSet(this);
  // Paid for and celebrated on an earlier visit, left during its pause: the
  // island moves on as soon as it is shown, without charging or cheering again.
  if (_currentCost <= 0) StartRoutine(HandOverPaidObject());
}

void FillerObject::SetDeactive() {
  EndHoldOnLeaving();
  StopListening();
}

void FillerObject::StopListening() {
  OnStopFill.Invoke();
  Unsubscribe();
  _isActive = false;
}

// However the player leaves the object (Back, Escape, another scene, the app
// going to the background), a hold still running ends as a release does: the
// coins it moved are saved on both sides, so none are made or lost.
void FillerObject::EndHoldOnLeaving() {
  if (!unsavedSteps_ || !_isActive || !_currentIsland.get() || !MainMetaController::instance.get()) return;
  SaveData();
}

void FillerObject::OnDisable() { EndHoldOnLeaving(); }

void FillerObject::OnApplicationPause(bool paused) {
  if (paused) EndHoldOnLeaving();
}

void FillerObject::SetComplete(const IslandMaterials& material) {
  // Its cost key already belongs to the island's next part: nothing to save.
  StopListening();
  SetMaterialTo(island::MaterialFor(material, FillType::Full));
}

void FillerObject::SetMaterialTo(const engine::Material& material) {
  if (_renderer.empty()) {
    engine::Log::Error(name() + " has no renderers!");
    return;
  }
  for (engine::SpriteRenderer* renderer : _renderer) island::ApplyMaterial(*renderer, material);
}

void FillerObject::Bounce() {
  // A bounce cut short would leave the object in the air and the next one
  // would start from there: put it back first.
  if (_setActiveTween && _setActiveTween->IsActive()) {
    _setActiveTween->Kill();
    glm::vec3 local = transform().localPosition();
    local.y = restLocalY_;
    transform().SetLocalPosition(local);
  }
  const float y = transform().position().y;
  _setActiveTween = engine::Tweens::MoveY(transform(), y + kBounceHeight, kBounceSeconds);
  _setActiveTween->SetLoops(2, engine::LoopType::Yoyo);
}

void FillerObject::InitFilledMaterialValues() {
  float minY = 0;
  float height = 0;
  GetObjectHeightAndMinYPosition(minY, height);
  _yStartPosition = minY;
  _objectHeight = height;
  SetShaderInitializationValues(minY, height);
}

void FillerObject::GetObjectHeightAndMinYPosition(float& minYPosition, float& objectHeight) {
  glm::vec3 lo;
  glm::vec3 hi;
  island::ContentBounds(*_renderer.at(0), lo, hi);
  for (const engine::SpriteRenderer* renderer : _renderer) {
    glm::vec3 rendererMin;
    glm::vec3 rendererMax;
    island::ContentBounds(*renderer, rendererMin, rendererMax);
    lo = glm::min(lo, rendererMin);
    hi = glm::max(hi, rendererMax);
  }
  minYPosition = lo.y;
  objectHeight = hi.y - lo.y;
  objectWidth_ = hi.x - lo.x;
}

void FillerObject::SetShaderInitializationValues(float minY, float height) {
  SetFloatOnRenderers(_hashMaterialPropertyName.minYPositionId, minY);
  SetFloatOnRenderers(_hashMaterialPropertyName.heightId, height);
  SetFloatOnRenderers(_hashMaterialPropertyName.fillAmountId, _currentFillAmount);
}

void FillerObject::SetFloatOnRenderers(int propertyId, float value) {
  for (engine::SpriteRenderer* renderer : _renderer)
    if (renderer->material) renderer->material->SetFloat(propertyId, value);
}

void FillerObject::LateUpdate() {
  // The fill line is a world height; while the object bounces, carry it
  // along so the filled share stays put on the drawing.
  if (!_setActiveTween) return;
  const float offset = transform().localPosition().y - restLocalY_;
  SetFloatOnRenderers(_hashMaterialPropertyName.minYPositionId, _yStartPosition + offset);
  if (!_setActiveTween->IsPlaying()) _setActiveTween.reset();
}

void FillerObject::FillObject() {
  if (_isDelay || (_setActiveTween && _setActiveTween->IsPlaying())) return;
  const MainMetaController& controller = MainMetaController::Require();
  if (controller._currentCoins <= 0 && _currentCost > 0) {
    OnEndHold();
    CheckForCoinKoef();
    return;
  }
  if (_isFilling) return;
  if (_currentCost <= 0) {
    StartRoutine(EndFillDelay(kCompletionPause));
    return;
  }
  Squash();
  StartRoutine(FillRoutine());
}

void FillerObject::Squash() {
  if (_fillingTween && _fillingTween->IsPlaying()) return;
  _fillingTween = engine::Tweens::PunchScale(transform(), {0.1f, 0, 0.1f}, 0.3f, 2, 1.f);
}

int FillerObject::CoinsPerStep() const {
  const int bySpeed = MainMetaController::Require()._fillerSpeed;
  const int byCost = (std::max(_cost, 0) + kMostSteps - 1) / kMostSteps;
  return std::max(bySpeed, byCost);
}

engine::Routine FillerObject::FillRoutine() {
  const FlagGuard filling(_isFilling);
  MainMetaController& controller = MainMetaController::Require();
  const int step = CoinsPerStep();
  _currentCost -= step;
  controller._currentCoins -= step;
  unsavedSteps_ = true;
  _currentFillAmount = 1.f - static_cast<float>(_currentCost) / static_cast<float>(_cost);
  SetFloatOnRenderers(_hashMaterialPropertyName.fillAmountId, _currentFillAmount);
  CheckForCoinKoef();
  OnFill.Invoke(_currentFillAmount);
  Manager<VibrationManager>::Instance()->SmallVibration();
  co_await engine::FixedStep();
}

void FillerObject::CheckForCoinKoef() {
  MainMetaController& controller = MainMetaController::Require();
  if (_currentCost < 0) {
    controller._currentCoins -= _currentCost;  // the overpaid coins go back
    _currentCost = 0;
  }
  if (controller._currentCoins < 0) {
    _currentCost -= controller._currentCoins;  // coins that were not there stay owed
    controller._currentCoins = 0;
  }
}

void FillerObject::OnEndHold() {
  SaveData();
  OnStopFill.Invoke();
  // The last coin went in just before the finger lifted: the object is done
  // all the same. A stored cost of 0 then always means "paid and celebrated".
  if (_isActive && _currentCost <= 0 && !_isDelay) StartRoutine(EndFillDelay(kCompletionPause));
}

void FillerObject::WriteBalance() {
  MainMetaController& controller = MainMetaController::Require();
  controller._currentCoins = std::max(controller._currentCoins, 0);
  if (CoinManager* wallet = CoinManager::Instance()) {
    wallet->coinCurrency = controller._currentCoins;
  } else {
    engine::Log::Error(name() + ": no coin wallet to save the balance into");
  }
}

void FillerObject::SaveData() {
  // What the object took and what the wallet gave are one change: a kill
  // between them would make or lose coins.
  engine::StoreChangeScope change;
  engine::Prefs::SetInt(CostKey(), _currentCost);
  engine::KillPoint("island.step.cost");
  WriteBalance();
  unsavedSteps_ = false;
}

void FillerObject::OnFilled() {
  CheckForCoinKoef();
  // Saved now, not at the end of the hold: when this was the last object of
  // the last island nothing is left listening for the hold to end, and the
  // coins spent on it would never reach the wallet.
  SaveData();
  OnStopFill.Invoke();
  if (ParticlesSpawner* spawner = ParticlesSpawner::instance.get())
    spawner->SpawnParticle(ParticlesSpawner::ParticleName::Confetti,
                           transform().position() + glm::vec3(0, _objectHeight, 0));
  engine::AudioSystem::Shared().Play("pop");
  Manager<VibrationManager>::Instance()->MediumVibration();
}

engine::Routine FillerObject::EndFillDelay(float delay) {
  const FlagGuard pausing(_isDelay);
  OnFilled();
  const Island* island = _currentIsland.get();
  if (Analytics* analytics = Analytics::Instance(); analytics && island)
    analytics->CompleteMetaObject(island->Id(), gameObject().name());
  co_await engine::Seconds(delay);
  // Left during the pause (back to the chooser): nobody listens for the
  // object any more. Its cost stays saved at 0, so it completes on the first
  // tick of the next visit instead of asking its full price again.
  if (!_isActive) co_return;
  HandOver();
}

engine::Routine FillerObject::HandOverPaidObject() {
  const FlagGuard pausing(_isDelay);
  co_await engine::NextFrame();  // the island finishes setting this part up first
  if (!_isActive) co_return;
  HandOver();
}

void FillerObject::HandOver() {
  // The cost key goes with the island's move to its next part (or its
  // completion) and the balance, in one change: between them a kill would
  // ask the full price again for a part already paid.
  engine::StoreChangeScope change;
  engine::Prefs::DeleteKey(CostKey());
  engine::KillPoint("island.complete.cost");
  MetaEvents::Require().ObjectFilled(this);
  WriteBalance();
}

void FillerObject::Unsubscribe() {
  onHolded_.Cancel();
  onEndHold_.Cancel();
}

void FillerObject::OnDestroy() {
  EndHoldOnLeaving();
  Unsubscribe();
}

Island* FillerObject::currentIsland() const { return _currentIsland.get(); }
