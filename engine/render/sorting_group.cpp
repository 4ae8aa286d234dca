/*
 * Finds an object's group by climbing the whole parent chain, so the last live match, the highest
 * one, wins.
 */
#include "engine/render/sorting_group.h"

#include "engine/core/game_object.h"

namespace engine {

const SortingGroup* SortingGroup::OutermostFor(const GameObject& object) {
  const SortingGroup* found = nullptr;
  for (const Transform* t = &object.transform(); t; t = t->parent())
    if (auto* g = t->gameObject().GetComponent<SortingGroup>(); g && g->isActiveAndEnabled()) found = g;
  return found;
}

}  // namespace engine
