#pragma once
// One look for the five nails of a hand: a polish drawing per nail, thumb first.
#include <array>

#include "engine/render/sprite.h"

struct NailData {
  engine::SpritePtr Nail1;
  engine::SpritePtr Nail2;
  engine::SpritePtr Nail3;
  engine::SpritePtr Nail4;
  engine::SpritePtr Nail5;

  std::array<engine::SpritePtr, 5> All() const { return {Nail1, Nail2, Nail3, Nail4, Nail5}; }
};
