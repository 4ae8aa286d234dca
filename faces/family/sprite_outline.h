#pragma once
// The selection outline drawn behind the face whose line is being dragged:
// a copy of the face's silhouette pieces, a touch larger, plus a soft glow.
#include <array>

#include "engine/core/behaviour.h"
#include "engine/render/sprite_renderer.h"

namespace faces {

class Face;

class SpriteOutline : public engine::Behaviour {
 public:
  // The part slots that make a face's silhouette: hair back, ears, head, hair front.
  static constexpr std::array<int, 4> kSilhouetteSlots = {0, 1, 2, 9};
  static constexpr float kGrowth = 0.015f;

  std::array<engine::SpriteRenderer*, 4> faceParts{};

  // Takes the face's scale (a little larger) and its silhouette sprites.
  void Setup(const Face& face);

 protected:
  bool WantsTick() const override { return false; }
};

}  // namespace faces
