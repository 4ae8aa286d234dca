/*
 * Renders an emoji with the text renderer and makes five sprites from it: whole, ringed in gold,
 * two halves and a flat silhouette. The glyph is first centred in a padded square, and the three
 * textures are made from that square, so all parts line up. Results sit in a static cache keyed by
 * emoji and size, which is thinned by dropping pictures nobody else holds. A static switch swaps
 * rendering for sprites that carry only a name, and flipping it empties the cache.
 */
#include "guess/emoji/emoji_art.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/render/sprite_library.h"
#include "engine/text/text_renderer.h"
#include "game/art/game_art.h"

namespace guess::emoji_art {
namespace {

// The font draws emoji at the height of a text line, a little more than the em.
constexpr float kLinePerEm = 1.25f;
// The gold ring of a highlighted emoji, as a share of the picture's side.
constexpr float kRingShare = 0.07f;
constexpr std::uint8_t kGold[3] = {0xff, 0xcc, 0x2e};
// About two rows of levels' worth of emoji.
constexpr std::size_t kMostCached = 24;

using Pixels = std::vector<std::uint8_t>;

// Four bytes per pixel, row by row with alpha last, so pixels holds side * side * 4 bytes.
struct Square {
  Pixels pixels;
  int side = 0;
};

// The glyph's picture centred in a transparent square with room for the ring.
Square Centred(const engine::Texture& texture, int ring) {
  Square out;
  const int w = texture.width(), h = texture.height();
  // A 96 by 90 glyph with a ring of 6 gives a side of 96 + 12 = 108, with 6 pixels free at the
  // left and 9 at the top. The padding keeps the spread alpha from being cut off at the border.
  out.side = std::max(w, h) + 2 * ring;
  out.pixels.assign(static_cast<std::size_t>(out.side) * static_cast<std::size_t>(out.side) * 4, 0);
  const int left = (out.side - w) / 2, top = (out.side - h) / 2;
  const Pixels& in = texture.pixels();
  // Copied row by row, because a row of the square is longer than a row of the glyph image.
  for (int y = 0; y < h; ++y)
    std::copy_n(in.begin() + static_cast<std::ptrdiff_t>(y) * w * 4, w * 4,
                out.pixels.begin() + (static_cast<std::ptrdiff_t>(top + y) * out.side + left) * 4);
  return out;
}

// Largest alpha within `radius` along one axis (a square dilation in two passes).
std::vector<std::uint8_t> SpreadAlpha(const std::vector<std::uint8_t>& alpha, int side, int radius, bool rows) {
  std::vector<std::uint8_t> out(alpha.size(), 0);
  for (int a = 0; a < side; ++a)
    for (int b = 0; b < side; ++b) {
      std::uint8_t best = 0;
      for (int d = std::max(0, b - radius); d <= std::min(side - 1, b + radius); ++d) {
        // Here a picks the line and b or d the place along it; the rows flag only swaps which of
        // the two is multiplied by side.
        const int i = rows ? a * side + d : d * side + a;
        best = std::max(best, alpha[static_cast<std::size_t>(i)]);
      }
      out[static_cast<std::size_t>(rows ? a * side + b : b * side + a)] = best;
    }
  return out;
}

Pixels Ringed(const Square& square, int ring) {
  const int side = square.side;
  std::vector<std::uint8_t> alpha(static_cast<std::size_t>(side * side));
  for (std::size_t i = 0; i < alpha.size(); ++i) alpha[i] = square.pixels[i * 4 + 3];
  // The second pass must work on the result of the first: only then does a single opaque pixel
  // grow into a full square of 2 * ring + 1 pixels across.
  alpha = SpreadAlpha(SpreadAlpha(alpha, side, ring, true), side, ring, false);
  Pixels out(square.pixels.size());
  for (std::size_t i = 0; i < alpha.size(); ++i) {
    // The glyph over a solid gold ring, blended by the glyph's own alpha.
    const float a = square.pixels[i * 4 + 3] / 255.f;
    // Where the glyph is clear this leaves pure gold. With glyph alpha 51 (a = 0.2) and green 100,
    // the result is 100 * 0.2 + 204 * 0.8 = 183.
    for (int c = 0; c < 3; ++c)
      out[i * 4 + static_cast<std::size_t>(c)] =
          static_cast<std::uint8_t>(square.pixels[i * 4 + static_cast<std::size_t>(c)] * a + kGold[c] * (1 - a));
    out[i * 4 + 3] = std::max(alpha[i], square.pixels[i * 4 + 3]);
  }
  return out;
}

// Keeps the glyph's alpha and replaces its colour. Clear pixels get the ink too, so smoothing
// between neighbours at the edge brings in no other colour.
Pixels Shadow(const Square& square) {
  constexpr std::uint8_t kInkSoft[3] = {0x5b, 0x4a, 0x86};
  Pixels out(square.pixels.size());
  for (std::size_t i = 0; i < out.size(); i += 4) {
    for (int c = 0; c < 3; ++c) out[i + static_cast<std::size_t>(c)] = kInkSoft[c];
    out[i + 3] = square.pixels[i + 3];
  }
  return out;
}

engine::SpritePtr Part(const std::shared_ptr<const engine::Texture>& texture, engine::Rect rect, glm::vec2 pivot,
                       float pixelsPerUnit, std::string name) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->texture = texture;
  sprite->rect = rect;
  sprite->pivot = pivot;
  sprite->pixelsPerUnit = pixelsPerUnit;
  sprite->name = std::move(name);
  return sprite;
}

EmojiPicture Render(const std::string& emoji, float size) {
  EmojiPicture picture;
  engine::TextRenderer& text = engine::TextRenderer::Shared();
  if (!text.Available()) return picture;
  engine::TextStyle style;
  // Picks the em so that the text line, not the em, fills the box: 3 units at 100 pixels per unit
  // give 300 / 1.25 = 240.
  style.size = size * art::Sprites().worldPixelsPerUnit() / kLinePerEm;
  auto image = text.Render(emoji, style);
  if (!image || !image->texture || !image->texture->HasPixels()) return picture;
  const int ring =
      std::max(2, static_cast<int>(std::max(image->texture->width(), image->texture->height()) * kRingShare));
  const Square square = Centred(*image->texture, ring);
  const float side = static_cast<float>(square.side);
  // The padded square, not the glyph, spans the asked size: 108 pixels over 3 units is 36 pixels
  // per unit, so a 96 pixel glyph shows about 2.67 units wide.
  const float ppu = side / size;
  auto whole = engine::Texture::Create(square.side, square.side, square.pixels, "emoji " + emoji);
  auto ringed = engine::Texture::Create(square.side, square.side, Ringed(square, ring), "emoji ring " + emoji);
  auto shadow = engine::Texture::Create(square.side, square.side, Shadow(square), "emoji shadow " + emoji);
  picture.silhouette = Part(shadow, {0, 0, side, side}, {0.5f, 0.5f}, ppu, emoji + " silhouette");
  picture.full = Part(whole, {0, 0, side, side}, {0.5f, 0.5f}, ppu, emoji);
  picture.outline = Part(ringed, {0, 0, side, side}, {0.5f, 0.5f}, ppu, emoji + " ringed");
  // Both halves are cut from the whole picture's texture and need none of their own. Their pivots
  // lie on the cut, so two halves at the same position meet there, even when they come from
  // different emoji.
  picture.top = Part(whole, {0, 0, side, side / 2}, {0.5f, 0}, ppu, emoji + " top");
  picture.bottom = Part(whole, {0, side / 2, side, side / 2}, {0.5f, 1}, ppu, emoji + " bottom");
  return picture;
}

EmojiPicture StandIn(const std::string& emoji) {
  auto named = [&](const std::string& part) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = emoji + part;
    return engine::SpritePtr(sprite);
  };
  // The order must follow the fields of EmojiPicture: full, outline, top, bottom, silhouette.
  return {named(""), named(" ringed"), named(" top"), named(" bottom"), named(" silhouette")};
}

bool& StandIns() {
  static bool on = false;
  return on;
}

std::map<std::pair<std::string, int>, EmojiPicture>& Cache() {
  static std::map<std::pair<std::string, int>, EmojiPicture> cache;
  return cache;
}

// The cache itself holds one reference to each sprite, so a count above 1 means someone else still
// has it. One held part keeps the whole entry. A failed render has only null parts and counts as
// unused.
bool Unused(const EmojiPicture& p) {
  for (const engine::SpritePtr* part : {&p.full, &p.outline, &p.top, &p.bottom, &p.silhouette})
    if (*part && part->use_count() > 1) return false;
  return true;
}

// Pictures are big (three textures each). Those no level shows any more go;
// those still on screen stay, so a level's sprites keep comparing equal.
void DropUnused() {
  std::erase_if(Cache(), [](const auto& entry) { return Unused(entry.second); });
}

}  // namespace

EmojiPicture Picture(const std::string& emoji, float size) {
  static const EmojiPicture none;
  if (!art::Installed() && !StandIns()) return none;
  // Size counts in hundredths, so 3.0 becomes 300, and sizes that truncate to the same number
  // share the picture made first.
  const std::pair<std::string, int> key{emoji, static_cast<int>(size * 100)};
  auto it = Cache().find(key);
  if (it == Cache().end()) {
    // The limit is soft: if all 24 entries are still held, nothing is dropped and the cache grows.
    // Cleaning before the insert keeps the new entry, which nobody holds yet, from being dropped
    // at once.
    if (Cache().size() >= kMostCached) DropUnused();
    it = Cache().emplace(key, StandIns() ? StandIn(emoji) : Render(emoji, size)).first;
  }
  return it->second;
}

void UseStandIns(bool on) {
  StandIns() = on;
  Cache().clear();
}

// Sprites already handed out live on with their holders, but the next request makes new ones that
// no longer compare equal to them.
void Forget() { Cache().clear(); }

}  // namespace guess::emoji_art
