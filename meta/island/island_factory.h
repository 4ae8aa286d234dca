#pragma once
// Builds an island's scene objects from its authored data:
//
//   <island id>            Island
//     Base                 the island body
//     Part <part id>       IslandPart, in building order
//       Ground             Ground: the plot under the object
//         Plot             its drawing (Folliage: the grass drawn on it)
//       <part id>          FillerObject and its drawing, standing on its foot point
//     Marker               FillerMarker
//       Sparkles           the marker's sparkles
//
// Everything is in world units: the body is drawn unitsPerBasePx per pixel of
// its drawing, centred on the island's origin. Objects draw from the back of
// the island to the front.
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/sprite_library.h"
#include "meta/island/island_catalogue.h"

namespace engine {
class Transform;
}
class Island;

namespace island {

class IslandSprites;

struct IslandLayout {
  float unitsPerBasePx = 0.0066f;  // the body about 1010 reference pixels wide
  int baseOrder = 0;
  int groundOrder = 10;
  int objectOrder = 20;  // plus the object's place from the back
  int sparkleOrder = 60;
  // A plot whose part is not begun yet is drawn a little greyed.
  engine::Color lockedGroundTint = engine::Color{0.80f, 0.78f, 0.88f, 1};

  glm::vec2 ToLocal(const IslandData& island, glm::vec2 basePx) const;
};

// The drawings an island shows, in the order BuildIsland uses them.
struct IslandArt {
  struct Part {
    engine::SpritePtr ground, locked, full;
  };
  engine::SpritePtr base;
  std::vector<Part> parts;
  engine::SpritePtr sparkle;
};

// Every drawing the island needs, for preloading.
std::vector<engine::SpriteRequest> IslandSpriteRequests(const IslandData& island, const IslandCatalogue& catalogue,
                                                        const IslandLayout& layout);
// Throws std::runtime_error naming the drawing that cannot be had.
IslandArt ResolveIslandArt(const IslandData& island, const IslandCatalogue& catalogue, const IslandLayout& layout,
                           IslandSprites& sprites);

// The island's objects under parent, in one build so every behaviour wakes
// with its data in place.
Island& BuildIsland(const IslandData& island, const IslandArt& art, const IslandLayout& layout,
                    engine::Transform* parent);

}  // namespace island
