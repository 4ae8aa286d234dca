/*
 * Builds a sprite that shows a whole texture.
 */
#include "engine/render/sprite.h"

namespace engine {

std::shared_ptr<const Sprite> Sprite::FromTexture(std::shared_ptr<const Texture> texture, float pixelsPerUnit,
                                                  glm::vec2 pivot, std::string name) {
  auto sprite = std::make_shared<Sprite>();
  sprite->rect = Rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  // The rect is filled first because this move leaves the parameter null; the name below is read
  // through the sprite's own handle.
  sprite->texture = std::move(texture);
  sprite->pivot = pivot;
  sprite->pixelsPerUnit = pixelsPerUnit;
  if (name.empty()) {
    sprite->name = sprite->texture->name();
  } else {
    sprite->name = std::move(name);
  }
  return sprite;
}

}  // namespace engine
