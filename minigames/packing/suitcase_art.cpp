/*
 * Fetches the suitcase game's pictures from the sprite library, recoloured from one main colour
 * where given. Suitcase and Item give null when no library is installed, so callers must cope
 * without a picture.
 */
#include "minigames/packing/suitcase_art.h"

#include "engine/render/palette.h"
#include "engine/render/sprite_library.h"
#include "game/art/game_art.h"

namespace minigames::suitcase_art {
namespace {

// The drawing is 960 x 700: the lining's centre sits 390 from its top.
constexpr glm::vec2 kPivot{0.5f, (700.f - 390.f) / 700.f};

}  // namespace

// The pivot lies (700 - 390) / 700, about 0.443, up the drawing, so placing the sprite places the
// lining's centre.
engine::SpritePtr Suitcase(engine::Color colour) {
  if (!art::Installed()) return nullptr;
  return art::Sprites().World("art/minigames/suitcase/suitcase.svg", kDrawing, engine::Palette::FromMain(colour),
                              kPivot);
}

engine::SpritePtr Item(std::string_view path, glm::vec2 size, std::optional<engine::Color> colour) {
  if (!art::Installed()) return nullptr;
  return art::Sprites().World(path, size, colour ? engine::Palette::FromMain(*colour) : engine::Palette{});
}

engine::SpritePtr Rug(glm::vec2 size) { return art::WorldSprite("art/minigames/suitcase/rug.svg", size); }

}  // namespace minigames::suitcase_art
