#include "meta/island/island_sprites.h"

#include <span>

namespace island {

engine::SpriteRequest WorldRequest(const std::string& path, glm::vec2 worldSize, glm::vec2 pivot) {
  engine::SpriteRequest request;
  request.path = path;
  request.units = engine::SpriteRequest::Units::World;
  request.size = worldSize;
  request.pivot = pivot;
  return request;
}

engine::SpritePtr LibraryIslandSprites::World(const std::string& path, glm::vec2 worldSize, glm::vec2 pivot) {
  return library_.Get(WorldRequest(path, worldSize, pivot));
}

int LibraryIslandSprites::Preload(const std::vector<engine::SpriteRequest>& requests) {
  return library_.Preload(std::span<const engine::SpriteRequest>(requests));
}

engine::SpritePtr BlankIslandSprites::World(const std::string& path, glm::vec2 worldSize, glm::vec2 pivot) {
  constexpr float kPixelsPerUnit = 100;
  auto sprite = std::make_shared<engine::Sprite>();
  // The rectangle is in pixels and is divided by pixelsPerUnit when drawn, so a size of 1.32 x 2
  // units becomes 132 x 200 pixels and measures 1.32 x 2 units again.
  sprite->rect = engine::Rect{0, 0, worldSize.x * kPixelsPerUnit, worldSize.y * kPixelsPerUnit};
  sprite->pivot = pivot;
  sprite->pixelsPerUnit = kPixelsPerUnit;
  sprite->name = path;
  return sprite;
}

}  // namespace island
