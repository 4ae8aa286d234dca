/*
 * Describes the level's sprites as one ordered list of requests and fetches each from the
 * installed sprite library by its position in that list. The getters and Preload use the same
 * list, so what is preloaded is what is asked for later. Without a library the single getters
 * return null, the confetti list is empty and Preload does nothing.
 */
#include "faces/family/family_art.h"

#include "engine/render/palette.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_library.h"
#include "faces/family/family_look.h"
#include "game/art/game_art.h"

namespace faces::family_art {
namespace {

constexpr float kEqualsSize = 1.45f;
constexpr float kStampSize = 1.5f;  // a badge on the card's corner, not a cover
constexpr float kHandSize = 2.3f;
// The hand's fingertip in its 235 x 235 drawing, from the top-left.
constexpr glm::vec2 kHandTip{28.f / 235.f, 1.f - 22.f / 235.f};
// Ten fixed requests, at 0 to 9, come before the confetti. A new fixed sprite must go in ahead of
// the confetti and raise this number, or it would be handed out as a confetti piece.
constexpr std::size_t kFirstConfetti = 10;

// The equals sign is white with a lilac lip; a result repaints both.
engine::Palette EqualsPalette(unsigned face, unsigned lip, unsigned shine) {
  // The three keys have to match the colours used in equals.svg, since they are what gets
  // replaced. That lets one drawing serve as the plain, green and red sign.
  engine::Palette p;
  p.Replace("#ffffff", engine::Color::Hex(face));
  p.Replace("#b7a3f0", engine::Color::Hex(lip));
  p.Replace("#e6ddfb", engine::Color::Hex(shine));
  return p;
}

// The pivot is a fraction of the sprite with y counted upwards, so the hand's tip, 28 from the
// left and 22 from the top of 235, becomes about (0.119, 0.906). Sprites that give no pivot turn
// and scale about their centre.
engine::SpriteRequest World(const char* path, glm::vec2 size, engine::Palette palette = {},
                            glm::vec2 pivot = {0.5f, 0.5f}) {
  engine::SpriteRequest r;
  r.path = path;
  r.units = engine::SpriteRequest::Units::World;
  r.size = size;
  r.palette = std::move(palette);
  r.pivot = pivot;
  return r;
}

std::vector<engine::SpriteRequest> Requests() {
  std::vector<engine::SpriteRequest> all = {
      World("art/faces/mystery_face.svg", {look::kFaceArtSize, look::kFaceArtSize}),
      World("art/faces/equals.svg", {kEqualsSize, kEqualsSize}),
      World("art/faces/equals.svg", {kEqualsSize, kEqualsSize}, EqualsPalette(0x5ccf2e, 0x379a1b, 0xa6ef6e)),
      World("art/faces/equals.svg", {kEqualsSize, kEqualsSize}, EqualsPalette(0xff4f5e, 0xc92c45, 0xff9ca4)),
      World("art/faces/stamp_win.svg", {kStampSize, kStampSize}),
      World("art/faces/stamp_fail.svg", {kStampSize, kStampSize}),
      World("art/ui/hand_pointer.svg", {kHandSize, kHandSize}, {}, kHandTip),
      World("art/ui/sparkle.svg", {0.6f, 0.6f}),
      World("art/ui/puff.svg", {0.8f, 0.8f}),
      World("art/faces/heart_link.svg", {0.95f, 0.95f}),
  };
  // One piece for each palette colour. They come last because their number follows the palette,
  // and anything after them would have no fixed index.
  for (const engine::Color& c : engine::ConfettiPalette())
    all.push_back(World("art/ui/confetti_piece.svg", {0, 0.36f}, engine::Palette::FromMain(c)));
  return all;
}

// The library check comes first because art::Sprites() is only used once one is installed. An
// index past the end of the list throws std::out_of_range.
engine::SpritePtr Get(std::size_t index) {
  if (!art::Installed()) return nullptr;
  return art::Sprites().Get(Requests().at(index));
}

}  // namespace

// These numbers are positions in Requests(). Reordering that list without changing them would
// still compile but show the wrong sprites.
engine::SpritePtr Mystery() { return Get(0); }
engine::SpritePtr Equals() { return Get(1); }
engine::SpritePtr EqualsWin() { return Get(2); }
engine::SpritePtr EqualsWrong() { return Get(3); }
engine::SpritePtr StampWin() { return Get(4); }
engine::SpritePtr StampFail() { return Get(5); }
engine::SpritePtr Hand() { return Get(6); }
engine::SpritePtr Sparkle() { return Get(7); }
engine::SpritePtr Puff() { return Get(8); }
engine::SpritePtr Heart() { return Get(9); }

std::vector<engine::SpritePtr> ConfettiPieces() {
  std::vector<engine::SpritePtr> pieces;
  if (!art::Installed()) return pieces;
  const auto all = Requests();
  for (std::size_t i = kFirstConfetti; i < all.size(); ++i) pieces.push_back(art::Sprites().Get(all[i]));
  return pieces;
}

void Preload() {
  if (!art::Installed()) return;
  art::Sprites().Preload(Requests());
}

}  // namespace faces::family_art
