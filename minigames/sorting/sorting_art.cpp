/*
 * Finds the drawings for the crowd and sorting levels by file name, size and colours. All of them
 * go through World, so the check for installed art stands in one place.
 */
#include "minigames/sorting/sorting_art.h"

#include <fmt/format.h>

#include "engine/render/palette.h"
#include "engine/render/sprite_library.h"
#include "game/art/game_art.h"

namespace minigames::sorting_art {
namespace {

// Returns null before touching the sprite library when no art is installed; callers must accept a
// null sprite.
engine::SpritePtr World(const std::string& file, glm::vec2 size, const engine::Palette& palette = {}) {
  if (!art::Installed()) return nullptr;
  return art::Sprites().World("art/minigames/sorting/" + file, size, palette);
}

}  // namespace

engine::SpritePtr Card(float size, engine::Color main) {
  // A card's lip is the same colour a shade down, so it stays calm under a face.
  const engine::Color shade{main.r * 0.88f, main.g * 0.88f, main.b * 0.92f, 1};
  return World("card.svg", {size, size}, engine::Palette::Set(main, shade, engine::Color::White()));
}

// The file name comes from the cells, so {1, 4} loads "tray_1x4.svg"; size is the full tray with
// its padding.
engine::SpritePtr Tray(glm::ivec2 cells, glm::vec2 size, engine::Color main) {
  return World(fmt::format("tray_{}x{}.svg", cells.x, cells.y), size, engine::Palette::FromMain(main));
}

engine::SpritePtr Slot(float size) { return World("slot.svg", {size, size}); }
engine::SpritePtr Found(float size) { return World("found.svg", {size, size}); }
engine::SpritePtr Goal(float size) { return World("goal.svg", {size, size}); }
engine::SpritePtr Tick(float size) { return World("tick.svg", {size, size}); }

}  // namespace minigames::sorting_art
