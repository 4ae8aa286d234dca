/*
 * Decides which renderers a mask applies to and places its shape with the same geometry as a drawn
 * sprite.
 */
#include "engine/render/sprite_mask.h"

#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

void SpriteMask::OnEnable() { RenderSystem::Of(world()).RegisterMask(this); }
void SpriteMask::OnDisable() { RenderSystem::Of(world()).UnregisterMask(this); }

bool SpriteMask::Affects(const Renderer& renderer) const {
  if (SortingGroup::OutermostFor(gameObject()) != SortingGroup::OutermostFor(renderer.gameObject())) return false;
  if (!isCustomRangeActive) return true;
  // With back 0 and front 5, orders 1 to 5 on this layer are masked and 0 is not, so adjoining
  // ranges do not overlap.
  return renderer.sortingLayer == sortingLayer && renderer.sortingOrder > backSortingOrder &&
         renderer.sortingOrder <= frontSortingOrder;
}

bool SpriteMask::MakeShape(const RenderContext& context, TextureDraw& shape) const {
  if (!sprite || !sprite->texture) return false;
  shape = PlaceSprite(*sprite, transform(), context, false, false);
  return true;
}

}  // namespace engine
