/*
 * Ties a renderer's registration to its enabled state and turns its layer, order, group and mask
 * settings into the key its draws carry.
 */
#include "engine/render/renderer.h"

#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/render/sorting_group.h"

namespace engine {

void Renderer::OnEnable() { RenderSystem::Of(world()).Register(this); }
void Renderer::OnDisable() { RenderSystem::Of(world()).Unregister(this); }

DrawKey Renderer::MakeKey(RenderContext& context) const {
  DrawKey key;
  RenderSystem& system = RenderSystem::Of(world());
  // A group takes the outer fields and the renderer's own values move inside: order 7 under a
  // group of order 2 gives order 2, innerOrder 7.
  if (const SortingGroup* group = SortingGroup::OutermostFor(gameObject())) {
    key.layer = group->sortingLayer;
    key.order = group->sortingOrder;
    key.group = system.GroupStampFor(*group, context);
    key.innerLayer = sortingLayer;
    key.innerOrder = sortingOrder;
  } else {
    key.layer = sortingLayer;
    key.order = sortingOrder;
  }
  if (maskInteraction != MaskInteraction::None) {
    key.mask = system.MaskIdFor(*this, context);
    key.maskInteraction = maskInteraction;
  }
  return key;
}

}  // namespace engine
