/*
 * Moves a marker onto the object being filled and follows its progress. Initialize comes first,
 * because Activate takes the island from the handle stored there and does nothing without it.
 * While active, an object announced by the island goes through OnSetObject, which points the two
 * fill subscriptions at it; OnFill then raises the marker and OnStopFill quiets it.
 */
#include "meta/island/filler_marker.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "meta/island/filler_object.h"
#include "meta/island/island.h"

void FillerMarker::Awake() { _particleStars = gameObject().GetComponentInChildren<engine::ParticleSystem>(); }

void FillerMarker::Initialize(Island& island, FillerObject& fillerObject) {
  _currentIsland = island.handle<Island>();
  OnSetObject(&fillerObject);
}

void FillerMarker::OnSetObject(FillerObject* fillerObject) {
  // Stopping comes before the null check: a null object still ends the sparkles, but leaves the
  // marker and its fill subscriptions as they were.
  StopSparkles();
  if (!fillerObject) return;
  transform().SetPosition(fillerObject->transform().position());
  _currentFillerObject = fillerObject->handle<FillerObject>();
  // Only the object being filled raises anything, so following the new one
  // alone changes nothing the player sees and keeps one handler per object.
  onFill_.To(*fillerObject, &FillerObject::OnFill, [this](float amount) { OnFill(amount); });
  onStopFill_.To(*fillerObject, &FillerObject::OnStopFill, [this] { OnStopFill(); });
  FitSparklesTo(*fillerObject);
  OnSetObjectFiller.Invoke(fillerObject);
}

// The width is 0 until the object has measured its renderers, and then the radius is left alone. A
// width of 2 gives 0.64; widths beyond about 3.4 stop at 1.1.
void FillerMarker::FitSparklesTo(const FillerObject& fillerObject) {
  // The sparkles run along the fill line, across most of the object.
  if (_particleStars && fillerObject.objectWidth() > 0)
    _particleStars->shapeRadius = std::clamp(fillerObject.objectWidth() * 0.32f, 0.25f, 1.1f);
}

void FillerMarker::Activate() {
  Island* island = _currentIsland.get();
  if (!island) return;
  onSetObject_.To(*island, &Island::OnSetObjectOfIsland, [this](FillerObject* object) { OnSetObject(object); });
  onObjectFilled_.To(*island, &Island::OnObjectFilledOfIsland,
                     [this](FillerObject* object) { OnObjectFilled(object); });
  _isSubscribed = true;
}

void FillerMarker::Deactivate() {
  // Completing an island can deactivate it a second time, so a repeated call must do nothing. The
  // fill subscriptions are not touched here; OnObjectFilled and OnDestroy cancel those.
  if (!_isSubscribed) return;
  onSetObject_.Cancel();
  onObjectFilled_.Cancel();
  _isSubscribed = false;
}

void FillerMarker::OnFill(float /*fillAmount*/) {
  const FillerObject* object = _currentFillerObject.get();
  if (!object) return;
  glm::vec3 position = transform().position();
  // Computed from the object's fields, not the argument: a start of 2, a height of 3 and a fill of
  // 0.5 give y 3.5.
  position.y = object->_yStartPosition + object->_currentFillAmount * object->_objectHeight;
  transform().SetPosition(position);
  if (_particleStars && !_particleStars->isPlaying()) _particleStars->Play();
  OnFillObject.Invoke();
}

void FillerMarker::OnStopFill() { StopSparkles(); }

void FillerMarker::OnObjectFilled(FillerObject* fillerObject) {
  FillerObject* current = _currentFillerObject.get();
  // A mismatch returns before the cancels, so the object being followed keeps its fill handlers.
  if (fillerObject != current) {
    engine::Log::Errorf("{}: wrong filled object. Object filled is: {}. Object subscribed is {}", name(),
                        fillerObject ? fillerObject->name() : "none", current ? current->name() : "none");
    return;
  }
  StopSparkles();
  onFill_.Cancel();
  onStopFill_.Cancel();
  engine::Log::Info("unsubscribed from " + (current ? current->name() : std::string("none")));
  OnEndObjectFiller.Invoke();
}

void FillerMarker::StopSparkles() {
  if (_particleStars) _particleStars->Stop();
}

void FillerMarker::OnDestroy() {
  onSetObject_.Cancel();
  onObjectFilled_.Cancel();
  onFill_.Cancel();
  onStopFill_.Cancel();
}

FillerObject* FillerMarker::currentFillerObject() const { return _currentFillerObject.get(); }

Island* FillerMarker::currentIsland() const { return _currentIsland.get(); }
