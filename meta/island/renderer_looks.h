#pragma once
// What one drawing of an island shows in each look: the drawing and its tint.
// An object shows its grey construction drawing when locked and its coloured
// drawing when full; in the fill look the coloured one rises over the grey
// one. A plot keeps its drawing and is only tinted while its part is locked.
//
// It also knows where the drawing's opaque content starts and ends, so the
// fill runs from the object's lowest painted row to its highest, not across
// the empty margins of the drawing.
#include <glm/glm.hpp>

#include <array>

#include "engine/core/behaviour.h"
#include "engine/render/sprite.h"
#include "meta/island/fill_type.h"

namespace engine {
class SpriteRenderer;
}

class RendererLooks : public engine::Behaviour {
 public:
  std::array<engine::SpritePtr, 3> sprites;  // indexed by FillType
  std::array<engine::Color, 3> tints{engine::Color::White(), engine::Color::White(), engine::Color::White()};
  // Shares of the sprite's height, from its bottom edge.
  float contentBottom = 0;
  float contentTop = 1;

 protected:
  bool WantsTick() const override { return false; }
};

namespace island {

// Gives the renderer its own copy of the material and the drawing and tint of
// that look. For the fill look the copy also carries the locked drawing as
// the part not yet filled.
void ApplyMaterial(engine::SpriteRenderer& renderer, const engine::Material& material);

// World bounds of what the renderer paints: its sprite's bounds narrowed to
// the opaque rows its looks name.
void ContentBounds(const engine::SpriteRenderer& renderer, glm::vec3& min, glm::vec3& max);

}  // namespace island
