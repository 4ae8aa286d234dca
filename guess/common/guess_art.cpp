/*
 * Loads the puzzles' shared drawings by file name, size and palette, all through one helper that
 * asks the installed sprite library. With no library that helper answers null, so callers need no
 * check of their own before asking. Preloading makes the same requests early and drops the
 * results, so it relies on the library to keep what it has loaded.
 */
#include "guess/common/guess_art.h"

#include "engine/render/palette.h"
#include "engine/render/sprite_library.h"
#include "game/art/game_art.h"

namespace guess::guess_art {
namespace {

// The card's lip is a touch darker than its face, whatever its colour.
engine::Palette CardPalette(engine::Color main) {
  // White gives a lip of 0.9, 0.9, 0.93: blue is darkened less, so the lip turns slightly cool.
  // Its alpha is fixed at 1, whatever alpha the face has.
  return engine::Palette::Set(main, engine::Color{main.r * 0.9f, main.g * 0.9f, main.b * 0.93f, 1},
                              engine::Color::White());
}

engine::SpritePtr World(const std::string& file, glm::vec2 size, const engine::Palette& palette = {}) {
  if (!art::Installed()) return nullptr;
  return art::Sprites().World("art/guess/" + file, size, palette);
}

}  // namespace

engine::SpritePtr Card(float size, engine::Color main) { return World("card.svg", {size, size}, CardPalette(main)); }
engine::SpritePtr Question(float size) { return World("question.svg", {size, size}); }
engine::SpritePtr Tick(float size) { return World("tick.svg", {size, size}); }
engine::SpritePtr Cross(float size) { return World("cross.svg", {size, size}); }
engine::SpritePtr LetterTile(float size) { return World("letter_tile.svg", {size, size}); }
engine::SpritePtr LetterBoard(float size) { return World("letter_board.svg", {size, size}); }
engine::SpritePtr AnswerPill(glm::vec2 size, engine::Color main) {
  return World("answer_pill.svg", size, engine::Palette::FromMain(main));
}
engine::SpritePtr PictureFrame(float size) { return World("picture_frame.svg", {size, size}); }
void Preload() {
  if (!art::Installed()) return;
  for (float size : {3.9f}) {
    // 3.9 is the emoji board's card: an emoji of 3.0 units times a card share of 1.3.
    Card(size);
    Card(size, engine::Color::Hex(0xfff1a3));
    Question(size);
  }
  Tick(1.5f);
  Cross(1.5f);
  Tick(1.1f);
  Cross(1.1f);
  LetterTile(1.65f);
  PictureFrame(7.2f);
  for (unsigned colour : {0x33b6ffu, 0xff9a1fu}) AnswerPill({5.0f, 1.75f}, engine::Color::Hex(colour));
  // The two boards come out at 2 * 2.2 + 2.3 = 6.7 and 2 * 2.55 + 2.3 = 7.4 units.
  for (float radius : {2.2f, 2.55f}) LetterBoard(2 * radius + 2.3f);
  Card(2.6f * 1.3f, engine::Color::Hex(0xfff1a3));
}

engine::SpritePtr Drawing(const std::string& file, float height) { return World(file, {0, height}); }

}  // namespace guess::guess_art
