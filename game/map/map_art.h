#pragma once
// The level map's drawings (content/art/map/) and the sizes they are shown
// at, in canvas units. Each is rasterised at exactly one of these sizes.
#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/sprite_library.h"
#include "game/map/map_scenery.h"

namespace map_art {

inline constexpr const char* kClouds = "art/map/map_clouds.svg";
inline constexpr const char* kTopBand = "art/map/map_top_band.svg";      // the clouds the level plate sits on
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
// The band's top kTopBandBleed is sky for the notch, above the safe area;
// below the safe area's top it covers kTopBandCover of the map.
inline constexpr glm::vec2 kTopBandSize{1080, 560};
inline constexpr float kTopBandBleed = 300;
inline constexpr float kTopBandCover = 250;
inline constexpr float kTopBandSolid = 210;  // opaque this far down even between the cloud puffs

// The scenery sets, read from the content folder once; a file that cannot be
// used is logged once and the map gets the meadow alone.
const map_scenery::Scenery& Scenery();

// How many background tiles one page of the map takes, and the first of them
// counted over every page (so the road goes on through new scenery).
int TilesPerPage();
int FirstTileOfPage(int page);

// Every drawing the map can show, for checking; PageRequests is what one page
// shows, for SpriteLibrary::Preload (only its own backgrounds, so a page never
// holds every set's tiles in memory).
std::vector<engine::SpriteRequest> Requests();
std::vector<engine::SpriteRequest> PageRequests(int page);
// Lets go of the backgrounds other pages show: a long game passes every set,
// and keeping them all would hold eight screen-sized pictures.
void ForgetOtherPages(int page);

engine::SpritePtr Background(const std::string& art);
engine::SpritePtr Edge(const std::string& art);
engine::SpritePtr Clouds();
engine::SpritePtr TopBand();
engine::SpritePtr LockedNode();
engine::SpritePtr DoneNode();
engine::SpritePtr Head();
engine::SpritePtr Arrow();
engine::SpritePtr Glow();

}  // namespace map_art
