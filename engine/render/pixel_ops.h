#pragma once
// Small CPU operations on RGBA8 pictures (straight alpha, rows from the top):
// composing text, stamping brushes on a painting canvas.
#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

#include "engine/core/camera.h"

namespace engine {

// A window onto pixels someone else owns (a texture's, an image's).
struct PixelView {
  int width = 0;
  int height = 0;
  std::uint8_t* data = nullptr;
  std::uint8_t* at(int x, int y) const {
    return data + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  }
};

// The same, read-only.
struct ConstPixelView {
  int width = 0;
  int height = 0;
  const std::uint8_t* data = nullptr;
  const std::uint8_t* at(int x, int y) const {
    return data + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  }
};

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4

  RgbaImage() = default;
  RgbaImage(int w, int h)
      : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0) {}
  std::uint8_t* at(int x, int y) {
    return pixels.data() +
           (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  }
  const std::uint8_t* at(int x, int y) const {
    return pixels.data() +
           (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  }
  PixelView view() { return {width, height, pixels.data()}; }
  ConstPixelView view() const { return {width, height, pixels.data()}; }
};

// Puts one straight-alpha colour over a destination pixel.
void BlendPixel(std::uint8_t* dst, const float src[4]);

// Draws src over dst with its top-left at (x, y), colour multiplied by tint.
// Parts outside dst are skipped.
void BlendImage(PixelView dst, const RgbaImage& src, int x, int y, Color tint = Color::White());
// Unscaled and untinted, as a painting canvas is stamped every frame: onto
// opaque pixels this is integer work only.
void BlendImage(PixelView dst, ConstPixelView src, int x, int y);

// Draws src scaled into the rect (x, y, w, h) of dst (top-left origin, pixel
// units, fractional allowed), averaging source pixels when shrinking so small
// copies of large pictures stay smooth.
void BlendImageScaled(PixelView dst, const RgbaImage& src, glm::vec2 topLeft, glm::vec2 size,
                      Color tint = Color::White());

}  // namespace engine
