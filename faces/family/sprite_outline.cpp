/*
 * Gives the outline pieces the scale and current sprites of the chosen face.
 */
#include "faces/family/sprite_outline.h"

#include "engine/core/world.h"
#include "faces/family/face.h"

namespace faces {

void SpriteOutline::Setup(const Face& face) {
  transform().SetLocalScale(face.transform().localScale() + glm::vec3(kGrowth));
  for (std::size_t i = 0; i < faceParts.size(); ++i) {
    if (!faceParts[i]) continue;
    // Piece and part numbers differ: piece 3, for example, shows face part 9.
    const auto slot = static_cast<std::size_t>(kSilhouetteSlots[i]);
    faceParts[i]->sprite = face.faceParts.at(slot)->RequireComponent<engine::SpriteRenderer>().sprite;
  }
}

}  // namespace faces
