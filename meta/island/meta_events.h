#pragma once
// The island scene's one event hub. Islands, fillable objects, the hold input,
// the coin button and the canvas talk to each other only through it.
//
//   OnChooseIslandIndex(int)       the current island changed (browsing or moving on)
//   OnIslandActivated(Island*)     an island became the one being filled
//   OnHolded()                     every frame the pointer is held over the scene
//   OnEndHold()                    the frame the pointer is let go
//   OnSetObject(FillerObject*)     an object became the one being filled
//   OnObjectFilled(FillerObject*)  the object being filled is paid for (after its pause)
//   OnIslandComplete()             the active island's last object is done
//   OnCoinStartFly()               a coin leaves the coin display
//
// Handlers run at once, in the order they were added; a handler added twice runs twice.
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/singleton.h"

class Island;
class FillerObject;

class MetaEvents : public engine::Behaviour {
 public:
  // The hub of the loaded island scene; null outside it.
  static inline engine::Singleton<MetaEvents> instance;
  // The hub; throws std::logic_error when the scene has none.
  static MetaEvents& Require();

  engine::Event<int> OnChooseIslandIndex;
  engine::Event<Island*> OnIslandActivated;
  engine::Event<> OnHolded;
  engine::Event<> OnEndHold;
  engine::Event<FillerObject*> OnSetObject;
  engine::Event<FillerObject*> OnObjectFilled;
  engine::Event<> OnIslandComplete;
  engine::Event<> OnCoinStartFly;

  void ChooseIslandIndex(int value) { OnChooseIslandIndex.Invoke(value); }
  void IslandActivated(Island* island) { OnIslandActivated.Invoke(island); }
  void Holded() { OnHolded.Invoke(); }
  void EndHold() { OnEndHold.Invoke(); }
  void ObjectSet(FillerObject* value) { OnSetObject.Invoke(value); }
  void ObjectFilled(FillerObject* value) { OnObjectFilled.Invoke(value); }
  void IslandComplete() { OnIslandComplete.Invoke(); }
  void CoinStartFly() { OnCoinStartFly.Invoke(); }

 protected:
  // The first hub of a scene wins; a hub left from an earlier visit is gone
  // and does not count.
  engine::SingletonSlot* singletonSlot() override { return &instance; }
  bool WantsTick() const override { return false; }
};
