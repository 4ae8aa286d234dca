#pragma once
// Makes every renderer below this object sort as one block at the group's
// layer and order; inside the block they sort by their own. Nested groups
// sort under the outermost one.
#include "engine/core/behaviour.h"
#include "engine/render/draw_list.h"

namespace engine {

class SortingGroup : public Behaviour {
 public:
  int sortingLayer = kWorldSortingLayer;
  int sortingOrder = 0;

  // The outermost live group at or above the object, or null.
  static const SortingGroup* OutermostFor(const GameObject& object);

 protected:
  bool WantsTick() const override { return false; }
};

}  // namespace engine
