/*
 * Names the drawing, size and pivot for each sprite of a path level.
 */
#include "minigames/paths/path_art.h"

#include "engine/render/sprite_library.h"
#include "game/art/game_art.h"

namespace minigames::path_art {
namespace {

// The flag is 128 x 160 with the pole's foot at (36, 146).
constexpr glm::vec2 kFlagSize{1.2f, 1.5f};
// A share of the size, with y counted from the bottom: 146 of 160 down becomes 0.0875 up.
constexpr glm::vec2 kFlagFoot{36.f / 128.f, 1.f - 146.f / 160.f};

}  // namespace

engine::SpritePtr Token(float size) { return art::WorldSprite("art/minigames/figure_token.svg", {size, size}); }
engine::SpritePtr Obstacle(float size) { return art::WorldSprite("art/minigames/path/obstacle.svg", {size, size}); }
engine::SpritePtr Flag() { return art::WorldSprite("art/minigames/path/flag.svg", kFlagSize, kFlagFoot); }

}  // namespace minigames::path_art
