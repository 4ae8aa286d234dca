/*
 * Works out the alpha and input flags a subtree gets from its canvas groups, one Descend per
 * object from the canvas downwards.
 */
#include "engine/ui/canvas_group.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace engine::ui {

GroupState Descend(const GroupState& above, const GameObject& object) {
  const CanvasGroup* group = object.GetComponent<CanvasGroup>();
  if (!group || !group->enabled()) return above;
  // Ignoring the parents starts again from the defaults, full alpha and both flags true. Otherwise
  // alphas multiply, 0.5 under 0.5 giving 0.25, and one false flag above wins.
  const GroupState base = group->ignoreParentGroups ? GroupState{} : above;
  return GroupState{base.alpha * group->alpha, base.interactable && group->interactable,
                    base.blocksRaycasts && group->blocksRaycasts};
}

GroupState GroupStateOf(const GameObject& object) {
  // Gather up to the canvas, then descend so ignoreParentGroups cuts correctly.
  std::vector<const GameObject*> chain;
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    chain.push_back(&t->gameObject());
    if (t->gameObject().GetComponent<Canvas>()) break;
  }
  GroupState state;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) state = Descend(state, **it);
  return state;
}

}  // namespace engine::ui
