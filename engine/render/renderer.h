#pragma once
// The base of everything drawn in the world. A renderer registers with the
// world's RenderSystem while it is live and submits its draws each frame.
#include "engine/core/behaviour.h"
#include "engine/render/render_context.h"

namespace engine {

class SortingGroup;

class Renderer : public Behaviour {
 public:
  int sortingLayer = kWorldSortingLayer;
  int sortingOrder = 0;
  MaskInteraction maskInteraction = MaskInteraction::None;

  virtual void Submit(RenderContext& context) = 0;
  // The world box everything it draws lies in, for culling; false when it
  // cannot tell, and then it is always submitted.
  virtual bool DrawBounds(glm::vec3& /*min*/, glm::vec3& /*max*/) const { return false; }

  // The key for this renderer's draws: its own layer and order, or its
  // sorting group's with its own inside, plus the masks that apply to it.
  DrawKey MakeKey(RenderContext& context) const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  bool WantsTick() const override { return false; }
};

}  // namespace engine
