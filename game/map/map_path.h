#pragma once
// The road the level buttons stand on. The map art draws the same curve, so
// these numbers and content/art/map/ change together: the road is
//   x = kRoadCentre + kRoadSwing * sin(2 pi y / kRoadWave)
// in map units (canvas units, y up from the bottom of the map), and a
// background tile is kTileSize tall, a whole number of waves, so the road
// leaves the top of one tile exactly where it enters the next.
#include <glm/glm.hpp>

#include <vector>

namespace map_path {

inline constexpr float kRoadCentre = 540;
inline constexpr float kRoadSwing = 300;
inline constexpr float kRoadWave = 960;
inline constexpr glm::vec2 kTileSize{1080, 1920};
// Levels on one page of the map; from level 61 on the road is numbered anew.
inline constexpr int kLevelsPerPage = 60;

// Level 1 stands this far above the bottom of the map (clear of the continue
// button when the map is scrolled to its start); the next ones follow the
// road kButtonSpacing apart, measured along the road.
inline constexpr float kFirstButtonY = 560;
inline constexpr float kButtonSpacing = 225;
// The cloud bank at the top starts this far above the last button.
inline constexpr float kCloudsAboveLastButton = 130;
inline constexpr glm::vec2 kCloudsSize{1080, 720};

// Where the road is at height y.
float RoadX(float y);

// The centres of count buttons along the road, level 1 first.
std::vector<glm::vec2> ButtonCentres(int count, float firstY = kFirstButtonY, float spacing = kButtonSpacing);

// The height of a map holding these buttons: up to the top of the clouds.
float MapHeight(const std::vector<glm::vec2>& buttonCentres);

// How many background tiles cover a map this tall.
int TilesFor(float mapHeight);

}  // namespace map_path
