#include "meta/island/island.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/store/kill_point.h"
#include "engine/store/prefs.h"
#include "engine/store/store_change_scope.h"
#include "engine/store/stored_value.h"
#include "meta/island/filler_marker.h"
#include "meta/island/filler_object.h"
#include "meta/island/island_part.h"
#include "meta/island/meta_events.h"

void Island::Awake() {
  _islandPart = gameObject().GetComponentsInChildren<IslandPart>();
  _fillerMarker = gameObject().GetComponentInChildren<FillerMarker>();
}

std::string Island::KeyOf(std::string_view suffix) const { return name() + std::string(suffix); }

int Island::PartsDone() const {
  if (_isCompleted) return partCount();
  return std::clamp(_activePartIndex, 0, partCount());
}

float Island::BuiltParts() const {
  const int done = PartsDone();
  if (_isCompleted || done >= partCount()) return static_cast<float>(done);
  const FillerObject* current = PartAt(done).fillerObject();
  return static_cast<float>(done) + (current ? std::clamp(current->_currentFillAmount, 0.f, 1.f) : 0.f);
}

IslandPart& Island::PartAt(int index) const { return *_islandPart.at(static_cast<std::size_t>(index)); }

void Island::Initialize() {
  if (_islandPart.empty()) {
    engine::Log::Error(name() + ": there are no island parts in its children");
    return;
  }
  if (_activePartIndex < -1) {
    engine::Log::Errorf("{}: the part to build is set to {}; it must be -1 or more", name(), _activePartIndex);
    return;
  }
  LoadData();
  for (int i = 0; i < partCount(); ++i) PartAt(i).FillByActiveIndex(i, _activePartIndex, _material, *this);
  // A fresh island (-1) shows its marker on the first object; a finished one
  // keeps the marker where it was placed.
  if (_activePartIndex <= partCount() - 1 && _fillerMarker) {
    if (FillerObject* object = PartAt(std::max(_activePartIndex, 0)).fillerObject())
      _fillerMarker->Initialize(*this, *object);
  }
}

void Island::Activate() {
  if (_activePartIndex < 0) _activePartIndex = 0;
  onObjectFilled_.To(MetaEvents::Require(), &MetaEvents::OnObjectFilled,
                     [this](FillerObject* object) { OnObjectFilled(object); });
  PartAt(_activePartIndex).OnActivate(_material, *this);
  if (_fillerMarker) _fillerMarker->Activate();
  MetaEvents::Require().IslandActivated(this);
}

void Island::Deactivate() {
  onObjectFilled_.Cancel();
  if (_fillerMarker) _fillerMarker->Deactivate();
  if (_activePartIndex >= 0 && _activePartIndex < partCount()) PartAt(_activePartIndex).OnDeactivate();
  // A finished island's index moves past its last part, so every part shows
  // finished on the next start.
  if (_isCompleted) ++_activePartIndex;
  SaveData();
}

void Island::OnObjectFilled(FillerObject* /*fillerObject*/) {
  PartAt(_activePartIndex).OnComplete(_material);
  if (_activePartIndex >= partCount() - 1) {
    Complete();
    return;
  }
  ++_activePartIndex;
  IslandPart& next = PartAt(_activePartIndex);
  next.OnActivate(_material, *this);
  OnSetObjectOfIsland.Invoke(next.fillerObject());
  SaveData();
}

void Island::Complete() {
  _isCompleted = true;
  MetaEvents::Require().IslandComplete();
  // The canvas has already left the island on hearing of it; leaving once
  // more moves the stored index one further, which changes nothing: the
  // game only asks whether the index is at or past the part count.
  Deactivate();
}

void Island::SaveData() {
  engine::StoreChangeScope change;
  engine::Prefs::SetInt(KeyOf(kIndexKeySuffix), _activePartIndex);
  engine::KillPoint("island.complete.index");
  engine::Prefs::SetInt(KeyOf(kCompletedKeySuffix), _isCompleted ? 1 : 0);
}

void Island::LoadData() {
  _isCompleted = engine::stored::Int(KeyOf(kCompletedKeySuffix), _isCompleted ? 1 : 0) != 0;
  // -1 before the first part is begun, on a part while building; at or past
  // the part count only once completed.
  const int last = _isCompleted ? engine::stored::kCounterMax : partCount() - 1;
  _activePartIndex = engine::stored::Clamped(KeyOf(kIndexKeySuffix), -1, last, _activePartIndex);
}

bool Island::IsEndOfIsland() const { return _activePartIndex >= partCount() - 1; }

void Island::OnDestroy() { onObjectFilled_.Cancel(); }
