#pragma once
// Where the coins-left panel goes around the object being built: on its
// right, else on its left, else above it; the first place that stays on the
// screen and covers none of the island's other objects. When every place
// covers something, the one that covers least.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/screen.h"

namespace island {

enum class LabelSide { Right, Left, Above };

struct LabelRoom {
  glm::vec2 anchor{0};                  // the marker, canvas units from the bottom left
  glm::vec2 panel{0};                   // the panel's size
  float besideOffset = 0;               // panel centre to marker, beside it
  float aboveOffset = 0;                // panel centre to marker, above the object's top
  glm::vec2 canvas{0};                  // the canvas's size
  std::vector<engine::Rect> keepClear;  // the other objects' drawings, canvas units
};

struct LabelSpot {
  LabelSide side = LabelSide::Right;
  glm::vec2 offset{0};  // panel centre from the anchor
};

LabelSpot PlaceLabel(const LabelRoom& room);

}  // namespace island
