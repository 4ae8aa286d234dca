#pragma once
// Nine ways to sit inside a box: where a layout puts its children and where
// a text puts its lines.
#include <glm/glm.hpp>

namespace engine::ui {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// The anchor as fractions of the box, (0,0) its bottom-left corner.
inline glm::vec2 AnchorFractions(TextAnchor anchor) {
  const int index = static_cast<int>(anchor);
  return {static_cast<float>(index % 3) * 0.5f, 1.f - static_cast<float>(index / 3) * 0.5f};
}

}  // namespace engine::ui
