#pragma once
// The level map's drawings (content/art/map/) and the sizes they are shown
// at, in canvas units. Each is rasterised at exactly one of these sizes.
#include <glm/glm.hpp>

#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/sprite_library.h"

namespace map_art {

inline constexpr const char* kTileA = "art/map/map_tile_a.svg";
inline constexpr const char* kTileB = "art/map/map_tile_b.svg";
inline constexpr const char* kClouds = "art/map/map_clouds.svg";
inline constexpr const char* kNode = "art/map/level_node.svg";           // placeholder colours
inline constexpr const char* kNodeDone = "art/map/level_node_done.svg";  // placeholder colours, gold star
inline constexpr const char* kHead = "art/map/level_node_head.svg";
inline constexpr const char* kArrow = "art/map/you_arrow.svg";
inline constexpr const char* kGlow = "art/map/current_glow.svg";

inline constexpr glm::vec2 kLockedSize{132, 139};
inline constexpr glm::vec2 kDoneSize{150, 158};
inline constexpr glm::vec2 kHeadSize{200, 212};
inline constexpr glm::vec2 kArrowSize{108, 120};
inline constexpr glm::vec2 kGlowSize{340, 340};

// Everything the map shows, for SpriteLibrary::Preload.
std::vector<engine::SpriteRequest> Requests();

engine::SpritePtr Tile(int index);  // tiles alternate up the map
engine::SpritePtr Clouds();
engine::SpritePtr LockedNode();
engine::SpritePtr DoneNode();
engine::SpritePtr Head();
engine::SpritePtr Arrow();
engine::SpritePtr Glow();

}  // namespace map_art
