#pragma once
// Where the five nails sit on the hand drawing (art/painting/nails/hand.svg),
// thumb first, in world units from the hand's centre, and how big each is.
// The drawing is made from the same numbers.
#include <array>

#include <glm/glm.hpp>

namespace nails {

inline constexpr float kHandSize = 10.0f;  // the drawing, world units square
inline constexpr int kNailCount = 5;

struct NailSpot {
  glm::vec2 centre;
  glm::vec2 size;
  float tilt;  // degrees, counter-clockwise
};

inline constexpr std::array<NailSpot, kNailCount> kNails = {{
    {{-3.35f, -0.35f}, {0.95f, 1.2f}, 28},
    {{-1.75f, 2.55f}, {0.9f, 1.2f}, 8},
    {{-0.05f, 3.2f}, {0.95f, 1.25f}, 0},
    {{1.65f, 2.75f}, {0.9f, 1.2f}, -6},
    {{3.1f, 1.45f}, {0.78f, 1.0f}, -14},
}};

}  // namespace nails
