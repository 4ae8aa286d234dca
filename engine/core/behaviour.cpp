/*
 * Forwards a behaviour's requests to its owner object and to the world, which runs its routines
 * and is told when its enabled flag changes.
 */
#include "engine/core/behaviour.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

Behaviour::~Behaviour() = default;

Transform& Behaviour::transform() const { return owner_->transform(); }
const std::string& Behaviour::name() const { return owner_->name(); }
World& Behaviour::world() const { return owner_->world(); }

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before there is an owner, only the flag changes.
  if (owner_) owner_->world().RefreshLive(*this);
}

RoutineId Behaviour::StartRoutine(Routine routine) {
  // world() needs an owner, so it is reached only past this check; 0 means nothing was started.
  if (destroyed_ || !owner_ || !owner_->activeInHierarchy()) {
    Log::Warningf("Routine couldn't be started because the object '{}' is inactive", owner_ ? owner_->name() : "?");
    return 0;
  }
  return world().routines().Start(std::move(routine), this, owner_->name());
}

void Behaviour::StopRoutine(RoutineId id) { world().routines().Stop(id); }

void Behaviour::StopAllRoutines() { world().routines().StopAllOf(this); }

}  // namespace engine
