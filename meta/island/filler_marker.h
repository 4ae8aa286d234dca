#pragma once
// The marker on an island's object being filled: it rides up with the fill
// line and sparkles while the player holds. One per island; the coins-left
// label follows it on screen.
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "meta/island/subscription.h"

namespace engine {
class ParticleSystem;
}
class Island;
class FillerObject;

class FillerMarker : public engine::Behaviour {
 public:
  // After every fill step of the current object.
  engine::Event<> OnFillObject;
  // The current object is finished.
  engine::Event<> OnEndObjectFiller;
  // The marker moved onto an object.
  engine::Event<FillerObject*> OnSetObjectFiller;

  engine::ParticleSystem* _particleStars = nullptr;
  bool _isSubscribed = false;

  FillerObject* currentFillerObject() const;
  Island* currentIsland() const;

  void Initialize(Island& island, FillerObject& fillerObject);
  void OnSetObject(FillerObject* fillerObject);
  // Listens to the island's moves while the island is the one being filled.
  void Activate();
  void Deactivate();
  void OnFill(float fillAmount);
  void OnStopFill();
  void OnObjectFilled(FillerObject* fillerObject);

  void Awake() override;
  void OnDestroy() override;

 protected:
  bool WantsTick() const override { return false; }

 private:
  void StopSparkles();
  void FitSparklesTo(const FillerObject& fillerObject);

  engine::Handle<Island> _currentIsland;
  engine::Handle<FillerObject> _currentFillerObject;
  island::Subscription<Island, FillerObject*> onSetObject_;
  island::Subscription<Island, FillerObject*> onObjectFilled_;
  island::Subscription<FillerObject, float> onFill_;
  island::Subscription<FillerObject> onStopFill_;
};
