/*
 * Looks up a material's floats, colours and sprites by hashed id, and builds on the CPU the
 * picture of a sprite seen through a mask. MaskedSprite decides whether the cached picture still
 * holds. When it doesn't, Compose turns the mask into one coverage byte per pixel, stretches that
 * grid over the sprite and multiplies it into the alpha. Both work on the MaskedCache behind
 * masked_, which has to exist before Compose runs.
 */
#include "engine/render/material.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The product wraps around in unsigned arithmetic, and the final cast can give a negative id,
// which serves equally well as a map key. Reading bytes as unsigned char keeps non-ASCII names
// independent of the platform's char sign.
int Material::PropertyToID(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : name) {
    hash ^= c;
    hash *= 16777619u;
  }
  return static_cast<int>(hash);
}

// Uses find rather than operator[], so reading a missing property adds no entry. Floats, colours
// and sprites have separate maps, so one id can hold a value in each.
float Material::GetFloat(int id, float fallback) const {
  auto it = floats_.find(id);
  return it == floats_.end() ? fallback : it->second;
}

Color Material::GetColor(int id, Color fallback) const {
  auto it = colors_.find(id);
  return it == colors_.end() ? fallback : it->second;
}

SpritePtr Material::GetSprite(int id) const {
  auto it = sprites_.find(id);
  return it == sprites_.end() ? nullptr : it->second;
}

}  // namespace engine

namespace engine {
namespace {

// Gives the share of the sprite that stays visible at one RGBA mask pixel, from 0 (hidden) to 255
// (kept).
std::uint8_t Coverage(const std::uint8_t* px, bool reveal) {
  if (reveal) {
    // White paints: a soft brush's grey edge shows the goal half way.
    const int grey = (px[0] + px[1] + px[2]) / 3;
    // Grey up to 10 hides and from 230 shows fully; grey 120 gives 110 * 255 / 220 = 127. Mask
    // alpha plays no part in this mode.
    return static_cast<std::uint8_t>(std::clamp((grey - 10) * 255 / 220, 0, 255));
  }
  // Dirt stays until its colour has been rubbed almost to black; the last
  // darkening fades it out so a wiped edge looks soft, not cut.
  const int brightest = std::max({px[0], px[1], px[2]});
  // A brightest channel of 26 or less gives 0, 78 or more gives 255, and 52 lands at 127.
  const int k = std::clamp((brightest - 26) * 255 / 52, 0, 255);
  // Mask alpha scales the result, so a transparent mask pixel hides the sprite whatever its
  // colour.
  return static_cast<std::uint8_t>(k * px[3] / 255);
}

}  // namespace

struct Material::MaskedCache {
  const Sprite* source = nullptr;
  std::uint64_t maskId = 0;
  std::uint64_t maskVersion = 0;
  std::shared_ptr<Texture> texture;
  SpritePtr sprite;
  std::vector<std::uint8_t> coverage;  // one byte per mask pixel
  std::vector<int> column;             // mask column left of each output column
  // Share of the right-hand neighbour, 0 to 255; the left column gets the rest.
  std::vector<std::uint8_t> columnWeight;
};

SpritePtr Material::MaskedSprite(const SpritePtr& sprite) const {
  const SpritePtr maskSprite = GetSprite(mask_property::kMaskTex);
  if (!sprite || !sprite->texture || !sprite->texture->HasPixels() || !maskSprite || !maskSprite->texture ||
      !maskSprite->texture->HasPixels())
    return sprite;
  const Texture& mask = *maskSprite->texture;
  if (!masked_) masked_ = std::make_shared<MaskedCache>();
  MaskedCache& cache = *masked_;
  // Worked out before Compose, which compares cache.source itself; the field is updated only at
  // the end.
  const bool fresh = cache.source != sprite.get();
  if (fresh || cache.maskId != mask.id() || cache.maskVersion != mask.version()) {
    // A missing mode reads as 0, which selects the dirt behaviour.
    Compose(*sprite, mask, GetFloat(mask_property::kMaskMode) >= 0.5f);
    cache.maskId = mask.id();
    cache.maskVersion = mask.version();
  }
  // A change of mask alone redraws into the same texture, so the sprite wrapped around it can be
  // kept.
  if (fresh) {
    cache.sprite = Sprite::FromTexture(cache.texture, sprite->pixelsPerUnit, sprite->pivot, sprite->name + " masked");
    cache.source = sprite.get();
  }
  return cache.sprite;
}

// Expects masked_ to be set and both textures to hold pixels, as MaskedSprite has checked.
void Material::Compose(const Sprite& sprite, const Texture& mask, bool reveal) const {
  MaskedCache& cache = *masked_;
  const int w = static_cast<int>(sprite.rect.width), h = static_cast<int>(sprite.rect.height);
  const int sx = static_cast<int>(sprite.rect.x), sy = static_cast<int>(sprite.rect.y);
  const int mw = mask.width(), mh = mask.height();
  if (cache.source != &sprite || !cache.texture) {
    // The output covers just the sprite's rect, not the whole texture it was cut from.
    cache.texture = Texture::Create(w, h, {}, sprite.name + " masked");
    cache.column.resize(static_cast<std::size_t>(w));
    cache.columnWeight.resize(static_cast<std::size_t>(w));
    for (int x = 0; x < w; ++x) {
      // Maps pixel centres to pixel centres. With w = 4 and mw = 2, the columns land at 0 (clamped
      // from -0.25), 0.25, 0.75 and 1 (clamped from 1.25).
      const float m = std::clamp((static_cast<float>(x) + 0.5f) * static_cast<float>(mw) / static_cast<float>(w) - 0.5f,
                                 0.f, static_cast<float>(mw - 1));
      // Stopping at mw - 2 keeps the neighbour at c + 1 inside the row; the last mask column is
      // reached through a weight of 255.
      cache.column[static_cast<std::size_t>(x)] = std::min(static_cast<int>(m), mw - 2);
      cache.columnWeight[static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(
          std::lround((m - static_cast<float>(cache.column[static_cast<std::size_t>(x)])) * 255));
    }
  }
  cache.coverage.resize(static_cast<std::size_t>(mw) * static_cast<std::size_t>(mh));
  const std::vector<std::uint8_t>& maskPixels = mask.pixels();
  for (std::size_t i = 0; i < cache.coverage.size(); ++i) cache.coverage[i] = Coverage(&maskPixels[i * 4], reveal);

  const std::vector<std::uint8_t>& from = sprite.texture->pixels();
  const int fromWidth = sprite.texture->width();
  std::vector<std::uint8_t>& out = cache.texture->EditPixels();
  for (int y = 0; y < h; ++y) {
    // Both pictures keep rows from the top: the sprite's top row sees the mask's.
    const float m = std::clamp((static_cast<float>(y) + 0.5f) * static_cast<float>(mh) / static_cast<float>(h) - 0.5f,
                               0.f, static_cast<float>(mh - 1));
    const int row = std::min(static_cast<int>(m), mh - 2);
    const int wy = static_cast<int>(std::lround((m - static_cast<float>(row)) * 255));
    const std::uint8_t* top = &cache.coverage[static_cast<std::size_t>(row) * static_cast<std::size_t>(mw)];
    const std::uint8_t* bottom = top + mw;
    const std::uint8_t* src =
        &from[(static_cast<std::size_t>(sy + y) * static_cast<std::size_t>(fromWidth) + static_cast<std::size_t>(sx)) *
              4];
    std::uint8_t* dst = &out[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) * 4];
    for (int x = 0; x < w; ++x, src += 4, dst += 4) {
      const int c = cache.column[static_cast<std::size_t>(x)];
      const int wx = cache.columnWeight[static_cast<std::size_t>(x)];
      const int upper = top[c] * (255 - wx) + top[c + 1] * wx;
      const int lower = bottom[c] * (255 - wx) + bottom[c + 1] * wx;
      // Each weight pair sums to 255, so dividing by 255 twice returns to 0..255. The largest sum,
      // 255 cubed, is about 16.6 million and fits an int.
      const int k = (upper * (255 - wy) + lower * wy) / (255 * 255);
      dst[0] = src[0];
      dst[1] = src[1];
      dst[2] = src[2];
      // Only alpha is reduced: 200 under coverage 127 becomes 99.
      dst[3] = static_cast<std::uint8_t>(src[3] * k / 255);
    }
  }
}

}  // namespace engine
