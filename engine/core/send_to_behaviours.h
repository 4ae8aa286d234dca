#pragma once
// Calls one hook on every live behaviour of an object, each guarded so that a
// throwing hook is logged with the object's name and the others still run.
#include <algorithm>
#include <array>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/guard.h"

namespace engine {

template <typename F>
void SendToBehaviours(GameObject& o, const char* hook, F&& f) {
  // A copy: hooks may add or remove components. Most objects have a few, so
  // the copy lives on the stack (pointer hooks run every held frame).
  constexpr std::size_t kOnStack = 8;
  const auto& live = o.components();
  if (live.size() <= kOnStack) {
    std::array<std::shared_ptr<Behaviour>, kOnStack> components;
    std::copy(live.begin(), live.end(), components.begin());
    const std::size_t count = live.size();
    for (std::size_t i = 0; i < count; ++i)
      if (components[i]->isActiveAndEnabled()) Guarded(o.name(), hook, [&] { f(*components[i]); });
    return;
  }
  auto components = live;
  for (auto& c : components)
    if (c->isActiveAndEnabled()) Guarded(o.name(), hook, [&] { f(*c); });
}

}  // namespace engine
