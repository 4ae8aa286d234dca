#pragma once
// An island: an ordered series of parts, each a plot of ground with one
// object to build on it. The player builds the parts one after the other;
// when the last part's object is paid for, the island is complete.
//
// Progress is stored under the island's scene-object name (so every island
// needs a name of its own): name + "CurrentObjectIndex" and name +
// "isCompleted". The part index is -1 before the first part is begun and at
// or past the part count once every part is done.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "meta/island/fill_type.h"
#include "meta/island/subscription.h"

class IslandPart;
class FillerMarker;
class FillerObject;
class MetaEvents;

class Island : public engine::Behaviour {
 public:
  static constexpr const char* kIndexKeySuffix = "CurrentObjectIndex";
  static constexpr const char* kCompletedKeySuffix = "isCompleted";

  // The island moved on to its next part, with that part's object.
  engine::Event<FillerObject*> OnSetObjectOfIsland;
  // An object of this island was finished. The island does not raise it:
  // the coins-left label would shrink away between parts.
  engine::Event<FillerObject*> OnObjectFilledOfIsland;
  engine::Event<Island*> OnIslandActivate;

  int _id = 0;  // the island's number in analytics events
  IslandMaterials _material;
  std::vector<IslandPart*> _islandPart;  // filled from index 0
  FillerMarker* _fillerMarker = nullptr;
  bool _isCompleted = false;
  int _activePartIndex = -1;

  FillerMarker* fillerMarker() const { return _fillerMarker; }
  bool isCompleted() const { return _isCompleted; }
  int Id() const { return _id; }
  int partCount() const { return static_cast<int>(_islandPart.size()); }
  // Parts finished so far (every part once the island is complete).
  int PartsDone() const;
  // How far the building has got, counted in parts: the finished ones plus
  // the paid share of the one under way (coins in a first object count).
  float BuiltParts() const;
  // The key of one of this island's stored values: its name, then the suffix.
  std::string KeyOf(std::string_view suffix) const;

  // Takes the stored progress and shows every part in its look.
  void Initialize();
  // Makes the current part's object the one being filled.
  void Activate();
  void Deactivate();
  // The object being filled is paid for: finish it and move on.
  void OnObjectFilled(FillerObject* fillerObject);
  void Complete();
  void SaveData();
  void LoadData();
  bool IsEndOfIsland() const;

  void Awake() override;
  void Start() override { Initialize(); }
  void OnDestroy() override;

 protected:
  bool WantsTick() const override { return false; }

 private:
  IslandPart& PartAt(int index) const;

  island::Subscription<MetaEvents, FillerObject*> onObjectFilled_;
};
