#include "faces/model/sprite_source.h"

#include <fmt/format.h>

#include <memory>
#include <stdexcept>

namespace faces {

std::vector<engine::SpritePtr> StandInSprites::Load(std::span<const ArtToLoad> arts) {
  std::vector<engine::SpritePtr> sprites;
  sprites.reserve(arts.size());
  for (const ArtToLoad& art : arts) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->rect = engine::Rect{0, 0, 512, 512};
    sprite->pixelsPerUnit = 512;
    sprite->name = art.ref.Text();
    sprites.push_back(std::move(sprite));
  }
  return sprites;
}

std::vector<engine::SpritePtr> LibrarySprites::Load(std::span<const ArtToLoad> arts) {
  std::vector<engine::SpriteRequest> requests;
  requests.reserve(arts.size());
  for (const ArtToLoad& art : arts) {
    // Starting from a copy keeps shape_ unchanged for the next drawing.
    engine::SpriteRequest request = shape_;
    request.path = art.path;
    request.palette = art.palette;
    requests.push_back(std::move(request));
  }
  // The whole batch is preloaded before the first Get, so one failed drawing refuses the list and
  // no partial result is returned.
  if (const int failed = library_.Preload(requests); failed > 0)
    throw std::runtime_error(fmt::format("{} face drawings could not be rasterised (see the log)", failed));
  std::vector<engine::SpritePtr> sprites;
  sprites.reserve(requests.size());
  for (const auto& request : requests) sprites.push_back(library_.Get(request));
  return sprites;
}

}  // namespace faces
