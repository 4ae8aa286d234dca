#pragma once
// A sprite is a rectangle of a texture with a pivot and a scale between its
// pixels and world units. Sprites are immutable and shared: the sprite library
// hands out one object per drawing and palette, so code may compare sprites
// by pointer to ask "is this the same drawing?".
#include <glm/glm.hpp>

#include <memory>
#include <string>

#include "engine/core/screen.h"
#include "engine/render/texture.h"

namespace engine {

struct Sprite {
  std::shared_ptr<const Texture> texture;
  // Pixels in the texture, origin at the top-left of the image (as drawn).
  Rect rect;
  // 0..1 across the rect, from its bottom-left corner: (0.5, 0.5) is the centre.
  glm::vec2 pivot{0.5f, 0.5f};
  // Texture pixels per world unit. The library rasterises at the screen's own
  // pixels per unit, so a sprite at scale 1 is drawn pixel for pixel.
  float pixelsPerUnit = 100;
  // Nine-slice border in texture pixels (left, bottom, right, top); zero means none.
  glm::vec4 border{0};
  std::string name;

  glm::vec2 pixelSize() const { return {rect.width, rect.height}; }
  glm::vec2 worldSize() const { return pixelSize() / pixelsPerUnit; }

  // A sprite covering the whole of a texture.
  static std::shared_ptr<const Sprite> FromTexture(std::shared_ptr<const Texture> texture, float pixelsPerUnit,
                                                   glm::vec2 pivot = {0.5f, 0.5f}, std::string name = {});
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
