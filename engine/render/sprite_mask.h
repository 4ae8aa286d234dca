#pragma once
// A shape other renderers can be shown inside or outside of. It draws nothing
// itself. A mask applies to renderers with a mask interaction in the same
// sorting group (or, outside groups, to those outside groups), limited to a
// range of sorting orders when a custom range is set.
#include "engine/core/behaviour.h"
#include "engine/render/render_context.h"
#include "engine/render/sprite.h"

namespace engine {

class Renderer;

class SpriteMask : public Behaviour {
 public:
  SpritePtr sprite;
  bool isCustomRangeActive = false;
  int sortingLayer = kWorldSortingLayer;
  int backSortingOrder = 0;   // with a custom range: orders above this...
  int frontSortingOrder = 0;  // ...up to and including this one are masked

  bool Affects(const Renderer& renderer) const;
  // The mask shape in target pixels; false when there is nothing to draw.
  bool MakeShape(const RenderContext& context, TextureDraw& shape) const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  bool WantsTick() const override { return false; }
};

}  // namespace engine
