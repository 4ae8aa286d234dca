#pragma once
// Calls one hook on every live behaviour of an object, each guarded so that a
// throwing hook is logged with the object's name and the others still run.
#include "engine/core/game_object.h"
#include "engine/core/guard.h"

namespace engine {

template <typename F>
void SendToBehaviours(GameObject& o, const char* hook, F&& f) {
  auto components = o.components();  // a copy: hooks may add or remove components
  for (auto& c : components)
    if (c->isActiveAndEnabled()) Guarded(o.name(), hook, [&] { f(*c); });
}

}  // namespace engine
