#include "minigames/paths/car_art.h"

#include "engine/render/sprite_library.h"
#include "game/art/game_art.h"

namespace minigames::car_art {
namespace {

// The wall block drawing is 128 x 140: its top face, then the lip below.
constexpr float kBlockAspect = 140.f / 128.f;
constexpr float kBlockPivotY = (140.f - 64.f) / 140.f;

}  // namespace

engine::SpritePtr Car(float scale) { return art::WorldSprite("art/minigames/car/car.svg", kCarSize * scale); }
engine::SpritePtr Finish(glm::vec2 size) { return art::WorldSprite("art/minigames/car/finish.svg", size); }
engine::SpritePtr Block(glm::vec2 size) {
  return art::WorldSprite("art/minigames/maze/wall.svg", {size.x, size.y * kBlockAspect}, {0.5f, kBlockPivotY});
}
engine::SpritePtr Tray(glm::vec2 size) { return art::WorldSprite("art/minigames/maze/board.svg", size); }

}  // namespace minigames::car_art
