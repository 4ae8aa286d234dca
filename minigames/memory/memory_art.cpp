#include "minigames/memory/memory_art.h"

#include <string>

#include "engine/render/palette.h"
#include "engine/render/sprite_library.h"
#include "game/art/game_art.h"
#include "minigames/memory/memory_look.h"

namespace minigames::memory_art {
namespace {

engine::SpritePtr World(const std::string& file, float size, const engine::Palette& palette = {}) {
  if (!art::Installed()) return nullptr;
  return art::Sprites().World("art/minigames/memory/" + file, {size, size}, palette);
}

}  // namespace

engine::SpritePtr CardBack(float size) { return World("card_back.svg", size); }
engine::SpritePtr CardFront(float size) { return World("card_front.svg", size); }
engine::SpritePtr FaceCard(float size, engine::Color main) {
  return World("face_card.svg", size, engine::Palette::FromMain(main));
}
engine::SpritePtr Slot(float size) { return World("slot.svg", size); }
engine::SpritePtr Timer(float size) { return World("timer.svg", size); }

void Preload() {
  if (!art::Installed()) return;
  // The cells of the shipped grids: 2 x 2 and 2 x 3 take the largest, 3 x 4 and 4 x 4 a quarter of the board.
  for (float cell : {3.4f, 10.6f / 4}) {
    CardBack(cell);
    CardFront(cell);
  }
  Timer(memory_look::kTimerSize);
}

}  // namespace minigames::memory_art
