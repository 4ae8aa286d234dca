#include "game/map/map_art.h"

#include "game/art/game_art.h"
#include "game/map/map_path.h"
#include "ui/kit/kit.h"

namespace map_art {
namespace {

engine::SpriteRequest Request(const char* path, glm::vec2 size, engine::Palette palette = {}) {
  engine::SpriteRequest request;
  request.path = path;
  request.size = size;
  request.palette = std::move(palette);
  return request;
}

engine::SpritePtr Get(const char* path, glm::vec2 size, engine::Palette palette = {}) {
  return art::Sprites().Get(Request(path, size, std::move(palette)));
}

}  // namespace

std::vector<engine::SpriteRequest> Requests() {
  return {
      Request(kTileA, map_path::kTileSize),
      Request(kTileB, map_path::kTileSize),
      Request(kClouds, map_path::kCloudsSize),
      Request(kNode, kLockedSize, kit::Palette(kit::Tone::Grey)),
      Request(kNodeDone, kDoneSize, kit::Palette(kit::Tone::Green)),
      Request(kHead, kHeadSize),
      Request(kArrow, kArrowSize),
      Request(kGlow, kGlowSize),
  };
}

engine::SpritePtr Tile(int index) { return Get(index % 2 == 0 ? kTileA : kTileB, map_path::kTileSize); }
engine::SpritePtr Clouds() { return Get(kClouds, map_path::kCloudsSize); }
engine::SpritePtr LockedNode() { return Get(kNode, kLockedSize, kit::Palette(kit::Tone::Grey)); }
engine::SpritePtr DoneNode() { return Get(kNodeDone, kDoneSize, kit::Palette(kit::Tone::Green)); }
engine::SpritePtr Head() { return Get(kHead, kHeadSize); }
engine::SpritePtr Arrow() { return Get(kArrow, kArrowSize); }
engine::SpritePtr Glow() { return Get(kGlow, kGlowSize); }

}  // namespace map_art
