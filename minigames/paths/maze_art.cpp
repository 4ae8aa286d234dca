/*
 * Loads the maze's drawings as world-sized sprites, with pivots chosen so that a sprite placed at
 * a tile's position lines up with that tile.
 */
#include "minigames/paths/maze_art.h"

#include "engine/render/sprite_library.h"
#include "game/art/game_art.h"

namespace minigames::maze_art {
namespace {

// The wall block is 128 x 140: a 128 square top face with its lip below.
constexpr float kWallAspect = 140.f / 128.f;
// The top face's centre is 64 below the drawing's top, so 76 of 140 up from its bottom, about
// 0.54.
constexpr float kWallPivotY = (140.f - 64.f) / 140.f;

}  // namespace

engine::SpritePtr Floor(float tile) { return art::WorldSprite("art/minigames/maze/floor.svg", {tile, tile}); }
engine::SpritePtr Wall(float tile) {
  return art::WorldSprite("art/minigames/maze/wall.svg", {tile, tile * kWallAspect}, {0.5f, kWallPivotY});
}
engine::SpritePtr Goal(float tile) { return art::WorldSprite("art/minigames/maze/goal.svg", {tile, tile}); }
// The pivot is the middle of the bottom edge, so the arrow stands on its position.
engine::SpritePtr Arrow() { return art::WorldSprite("art/minigames/maze/arrow.svg", {0.75f, 0.875f}, {0.5f, 0.f}); }
engine::SpritePtr Board(glm::vec2 size) { return art::WorldSprite("art/minigames/maze/board.svg", size); }
engine::SpritePtr Token(float size) { return art::WorldSprite("art/minigames/figure_token.svg", {size, size}); }

}  // namespace minigames::maze_art
