#pragma once
// Draws a sprite at its object's placement: the sprite's pivot sits on the
// object's position, one world unit is sprite.pixelsPerUnit texture pixels.
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  SpritePtr sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  // Optional look; null draws the sprite plainly. See Material for the fill.
  std::shared_ptr<Material> material;

  void Submit(RenderContext& context) override;

  // The sprite's quad in target pixels (no texture check), as it would be drawn.
  TextureDraw MakeQuad(const RenderContext& context) const;
  // World-space bounds of the sprite (at the object's z).
  void WorldBounds(glm::vec3& min, glm::vec3& max) const;
  bool DrawBounds(glm::vec3& min, glm::vec3& max) const override;
};

// Places a sprite quad for an object: shared by sprite renderers and masks.
TextureDraw PlaceSprite(const Sprite& sprite, const Transform& transform, const RenderContext& context, bool flipX,
                        bool flipY);

}  // namespace engine
