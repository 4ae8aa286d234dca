/*
 * Looks up the scene's event hub and throws when there is none.
 */
#include "meta/island/meta_events.h"

#include <stdexcept>

#include "engine/core/world.h"

MetaEvents& MetaEvents::Require() {
  if (MetaEvents* hub = instance.get()) return *hub;
  throw std::logic_error("no MetaEvents: the island scene must hold one");
}
