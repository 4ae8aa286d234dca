/*
 * Draws RGBA images over a destination in memory, with alpha kept separate from colour (not
 * premultiplied). The BlendImage overloads clip the image to the destination and copy pixel for
 * pixel, while BlendImageScaled resamples through SampleBox first. Translucent results go through
 * BlendPixel, which holds the "over" formula.
 */
#include "engine/render/pixel_ops.h"

#include <algorithm>
#include <cmath>

namespace engine {

void BlendPixel(std::uint8_t* dst, const float src[4]) {
  const float sa = std::clamp(src[3], 0.f, 1.f);
  // Besides saving work, this keeps outA above zero for the division below.
  if (sa <= 0) return;
  const float da = dst[3] / 255.f;
  const float outA = sa + da * (1 - sa);
  for (int c = 0; c < 3; ++c) {
    const float d = dst[c] / 255.f;
    // Each colour weighs in by its own alpha. White at 0.5 over black at 0.5 gives outA 0.75 and a
    // channel of 0.5 / 0.75, stored as 170.
    const float out = (src[c] * sa + d * da * (1 - sa)) / outA;
    dst[c] = static_cast<std::uint8_t>(std::lround(std::clamp(out, 0.f, 1.f) * 255.f));
  }
  dst[3] = static_cast<std::uint8_t>(std::lround(outA * 255.f));
}

void BlendImage(PixelView dst, const RgbaImage& src, int x, int y, Color tint) {
  // Clips to the destination: with x = -3, drawing starts at source column 3. An image wholly
  // outside leaves an empty range and draws nothing.
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(dst.width, x + src.width), y1 = std::min(dst.height, y + src.height);
  for (int py = y0; py < y1; ++py) {
    for (int px = x0; px < x1; ++px) {
      const std::uint8_t* s = src.at(px - x, py - y);
      if (s[3] == 0) continue;
      // The tint's alpha scales the image's own, so it can fade the whole picture.
      const float c[4] = {s[0] / 255.f * tint.r, s[1] / 255.f * tint.g, s[2] / 255.f * tint.b, s[3] / 255.f * tint.a};
      BlendPixel(dst.at(px, py), c);
    }
  }
}

void BlendImage(PixelView dst, ConstPixelView src, int x, int y) {
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(dst.width, x + src.width), y1 = std::min(dst.height, y + src.height);
  for (int py = y0; py < y1; ++py) {
    const std::uint8_t* s = src.at(x0 - x, py - y);
    std::uint8_t* d = dst.at(x0, py);
    for (int px = x0; px < x1; ++px, s += 4, d += 4) {
      const unsigned sa = s[3];
      if (sa == 0) continue;
      // Whole-number shortcut for the common opaque case; adding 127 rounds to nearest. Source 200
      // at alpha 128 over 100 gives 150.
      if (d[3] == 255) {
        // Over an opaque pixel the result stays opaque: a rounded lerp per channel.
        for (int c = 0; c < 3; ++c) d[c] = static_cast<std::uint8_t>((s[c] * sa + d[c] * (255 - sa) + 127) / 255);
        continue;
      }
      const float c[4] = {s[0] / 255.f, s[1] / 255.f, s[2] / 255.f, sa / 255.f};
      BlendPixel(d, c);
    }
  }
}

namespace {
// Average of src over a box of source pixels (premultiplied, then back).
void SampleBox(const RgbaImage& src, float sx0, float sy0, float sx1, float sy1, float out[4]) {
  const int ix0 = std::clamp(static_cast<int>(std::floor(sx0)), 0, src.width - 1);
  const int iy0 = std::clamp(static_cast<int>(std::floor(sy0)), 0, src.height - 1);
  // At least one pixel is visited even when the box is tiny or lies at the border.
  const int ix1 = std::clamp(static_cast<int>(std::ceil(sx1)), ix0 + 1, src.width);
  const int iy1 = std::clamp(static_cast<int>(std::ceil(sy1)), iy0 + 1, src.height);
  float acc[4] = {0, 0, 0, 0};
  float weightSum = 0;
  for (int y = iy0; y < iy1; ++y) {
    // Overlap of the box with this pixel: a span from 1.25 to 2.5 counts pixel 1 by 0.75 and pixel
    // 2 by 0.5.
    const float wy = std::min(sy1, static_cast<float>(y + 1)) - std::max(sy0, static_cast<float>(y));
    for (int x = ix0; x < ix1; ++x) {
      const float wx = std::min(sx1, static_cast<float>(x + 1)) - std::max(sx0, static_cast<float>(x));
      const float w = std::max(0.f, wx) * std::max(0.f, wy);
      if (w <= 0) continue;
      const std::uint8_t* p = src.at(x, y);
      const float a = p[3] / 255.f;
      // Weighting by alpha keeps the hidden colour of transparent pixels from bleeding into edges.
      for (int c = 0; c < 3; ++c) acc[c] += p[c] / 255.f * a * w;
      acc[3] += a * w;
      weightSum += w;
    }
  }
  if (weightSum <= 0 || acc[3] <= 0) {
    out[0] = out[1] = out[2] = out[3] = 0;
    return;
  }
  // Opaque red beside an equally weighted transparent pixel stays pure red, with alpha 0.5.
  for (int c = 0; c < 3; ++c) out[c] = acc[c] / acc[3];
  // Divides by the weight actually found, so the part of a box beyond the image doesn't thin its
  // border.
  out[3] = acc[3] / weightSum;
}
}  // namespace

void BlendImageScaled(PixelView dst, const RgbaImage& src, glm::vec2 topLeft, glm::vec2 size, Color tint) {
  if (size.x <= 0 || size.y <= 0 || src.width == 0 || src.height == 0) return;
  // Source pixels per destination pixel: 64 drawn at 16 gives 4, so each output pixel averages a
  // 4-wide span.
  const float scaleX = static_cast<float>(src.width) / size.x;
  const float scaleY = static_cast<float>(src.height) / size.y;
  // Rounding outwards includes destination pixels that are only partly covered.
  const int x0 = std::max(0, static_cast<int>(std::floor(topLeft.x)));
  const int y0 = std::max(0, static_cast<int>(std::floor(topLeft.y)));
  const int x1 = std::min(dst.width, static_cast<int>(std::ceil(topLeft.x + size.x)));
  const int y1 = std::min(dst.height, static_cast<int>(std::ceil(topLeft.y + size.y)));
  for (int py = y0; py < y1; ++py) {
    const float sy0 = (static_cast<float>(py) - topLeft.y) * scaleY;
    const float sy1 = sy0 + scaleY;
    if (sy1 <= 0 || sy0 >= static_cast<float>(src.height)) continue;
    for (int px = x0; px < x1; ++px) {
      const float sx0 = (static_cast<float>(px) - topLeft.x) * scaleX;
      const float sx1 = sx0 + scaleX;
      if (sx1 <= 0 || sx0 >= static_cast<float>(src.width)) continue;
      float c[4];
      // Enlarging: a box one source pixel wide around the centre (bilinear-like).
      if (scaleX < 1 || scaleY < 1) {
        // Enlarging on either axis uses this box for both.
        const float cx = (sx0 + sx1) / 2, cy = (sy0 + sy1) / 2;
        SampleBox(src, cx - 0.5f, cy - 0.5f, cx + 0.5f, cy + 0.5f, c);
      } else {
        SampleBox(src, std::max(0.f, sx0), std::max(0.f, sy0), sx1, sy1, c);
      }
      // Tinting follows the averaging, as BlendPixel expects colour not multiplied by alpha.
      c[0] *= tint.r;
      c[1] *= tint.g;
      c[2] *= tint.b;
      c[3] *= tint.a;
      BlendPixel(dst.at(px, py), c);
    }
  }
}

}  // namespace engine
