#pragma once
// Settings shared by a whole subtree: a popup fades, stops taking presses or
// greys out its buttons by changing one group instead of every element.
#include "engine/core/behaviour.h"

namespace engine::ui {

class CanvasGroup : public Behaviour {
 public:
  float alpha = 1.f;           // multiplies the alpha of everything below, groups included
  bool interactable = true;    // false: buttons and toggles below ignore presses
  bool blocksRaycasts = true;  // false: presses pass through to what lies beneath
  bool ignoreParentGroups = false;

 protected:
  bool WantsTick() const override { return false; }
};

// What the groups from this object up to its canvas amount to. Disabled
// groups count for nothing.
struct GroupState {
  float alpha = 1.f;
  bool interactable = true;
  bool blocksRaycasts = true;
};
GroupState GroupStateOf(const GameObject& object);
// One step down the tree: the state under an object given the state above it.
GroupState Descend(const GroupState& above, const GameObject& object);

}  // namespace engine::ui
