#include "game/map/map_path.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace map_path {

float RoadX(float y) { return kRoadCentre + kRoadSwing * std::sin(2 * std::numbers::pi_v<float> * y / kRoadWave); }

std::vector<glm::vec2> ButtonCentres(int count, float firstY, float spacing) {
  std::vector<glm::vec2> centres;
  if (count <= 0) return centres;
  centres.reserve(static_cast<std::size_t>(count));
  // Walk up the road in small steps and drop a button every `spacing` of
  // road travelled, so buttons are evenly spaced on the bends too.
  constexpr float kStep = 0.5f;
  glm::vec2 at{RoadX(firstY), firstY};
  centres.push_back(at);
  float travelled = 0;
  while (static_cast<int>(centres.size()) < count) {
    const glm::vec2 next{RoadX(at.y + kStep), at.y + kStep};
    const float step = glm::length(next - at);
    if (travelled + step >= spacing) {
      // The button lands part way along this step.
      const float t = (spacing - travelled) / step;
      const float y = at.y + kStep * t;
      centres.push_back({RoadX(y), y});
      at = centres.back();
      travelled = 0;
      continue;
    }
    travelled += step;
    at = next;
  }
  return centres;
}

float MapHeight(const std::vector<glm::vec2>& buttonCentres) {
  const float top = buttonCentres.empty() ? kFirstButtonY : buttonCentres.back().y;
  return top + kCloudsAboveLastButton + kCloudsSize.y;
}

int TilesFor(float mapHeight) { return std::max(1, static_cast<int>(std::ceil(mapHeight / kTileSize.y))); }

}  // namespace map_path
