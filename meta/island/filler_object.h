#pragma once
// An object of an island that the player builds by holding a finger down.
// Every fill step moves _fillerSpeed coins from the scene's working balance
// into the object's remaining cost and raises the drawing's fill line; the
// object squashes on each step. When the coins run out the hold ends; at the
// end of every hold the remaining cost and the balance are saved. Once fully
// paid it throws confetti, waits a second and tells the island, which moves
// on to its next part. An object paid for on an earlier visit moves on at once.
//
// A step starts at most once per frame and at most once per fixed time step,
// and none while the object is still bouncing into place or in its pause.
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/tween/tween.h"
#include "meta/island/fill_type.h"
#include "meta/island/hash_material_property_name.h"
#include "meta/island/subscription.h"

namespace engine {
class SpriteRenderer;
}
class Island;
class MetaEvents;

class FillerObject : public engine::Behaviour {
 public:
  static constexpr const char* kCostKeySuffix = "CurrentObjectCost";
  static constexpr float kBounceHeight = 0.3f;    // world units
  static constexpr float kBounceSeconds = 0.25f;  // each way
  static constexpr float kCompletionPause = 1.f;  // seconds between full and the next part
  // No object takes more steps than this (5 s of holding at the 0.02 s fixed
  // step): a costly one takes bigger steps instead of a half-minute hold.
  static constexpr int kMostSteps = 250;

  // After every fill step, with the new fill amount (before any correction).
  engine::Event<float> OnFill;
  // Whenever filling stops: end of a hold, deactivation, fully paid.
  engine::Event<> OnStopFill;

  int _cost = 1;         // the full price in coins
  int _currentCost = 0;  // coins still to pay
  HashMaterialPropertyName _hashMaterialPropertyName;
  std::vector<engine::SpriteRenderer*> _renderer;
  engine::TweenPtr _fillingTween;    // the squash of the current step
  engine::TweenPtr _setActiveTween;  // the bounce into place
  float _currentFillAmount = 0;      // 1 - _currentCost / _cost
  float _objectHeight = 0;
  float _yStartPosition = 0;
  bool _isActive = false;
  bool _isFilling = false;
  bool _isDelay = false;

  Island* currentIsland() const;
  // Width of what the object paints, measured with its height.
  float objectWidth() const { return objectWidth_; }

  // The island's current part, shown with its stored fill, not listening.
  void Initialize(Island& island, const IslandMaterials& material);
  // The object being filled: as Initialize, and it listens to the hold.
  void SetActive(const IslandMaterials& material, Island& island);
  void SetDeactive();
  void SetComplete(const IslandMaterials& material);
  void SetMaterialTo(const engine::Material& material);

  // The fill tick, once per frame while the pointer is held over the scene.
  void FillObject();
  // The hold ended (or the coins ran out): save and stop.
  void OnEndHold();

  void LoadData();
  void SaveData();
  // Keeps the cost and the balance at zero or above after a step.
  void CheckForCoinKoef();
  void OnFilled();
  engine::Routine FillRoutine();
  // _fillerSpeed, or more for an object that would need over kMostSteps steps.
  int CoinsPerStep() const;
  engine::Routine EndFillDelay(float delay);
  engine::Routine HandOverPaidObject();

  std::string CostKey() const;

  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  void ShowCurrent(Island& island, const IslandMaterials& material);
  void Bounce();
  void InitFilledMaterialValues();
  void GetObjectHeightAndMinYPosition(float& minYPosition, float& objectHeight);
  void SetShaderInitializationValues(float minY, float height);
  void SetFloatOnRenderers(int propertyId, float value);
  void Squash();
  void Unsubscribe();
  void EndHoldOnLeaving();
  void StopListening();
  // Paid for and paused: the island moves on to its next part.
  void HandOver();
  // The balance, never below zero, into the wallet.
  void WriteBalance();

  engine::Handle<Island> _currentIsland;
  island::Subscription<MetaEvents> onHolded_;
  island::Subscription<MetaEvents> onEndHold_;
  float restLocalY_ = 0;       // where the bounce starts and ends
  bool unsavedSteps_ = false;  // coins moved since the last save
  float objectWidth_ = 0;
};
