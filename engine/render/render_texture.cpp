/*
 * A painting canvas kept in a texture's CPU pixels, with brushes and pictures blended onto it.
 * Callers give points from the bottom-left while the rows are stored from the top, so the public
 * pixel, stamp and copy methods flip y before touching memory. Writes go through the texture's
 * EditPixels and reads through its pixels. The free functions at the end make images that can
 * serve as brushes.
 */
#include "engine/render/render_texture.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Clamps first so the cast cannot wrap, then rounds to nearest: 0.5 becomes 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }
}  // namespace

RenderTexture::RenderTexture(int width, int height, Color fill, std::string name)
    : texture_(Texture::Create(width, height, {}, std::move(name))) {
  Fill(fill);
}

// The view points straight into the texture's pixels, so it must not outlive them. Its rows count
// from the top.
PixelView RenderTexture::Edit() { return {width(), height(), texture_->EditPixels().data()}; }

// Here y counts from the top and nothing is checked; callers flip and bound it first.
const std::uint8_t* RenderTexture::Read(int x, int y) const {
  return texture_->pixels().data() +
         (static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) + static_cast<std::size_t>(x)) * 4;
}

SpritePtr RenderTexture::MakeSprite(float pixelsPerUnit, glm::vec2 pivot) const {
  return Sprite::FromTexture(texture_, pixelsPerUnit, pivot);
}

Color RenderTexture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width() || y >= height()) return Color::Clear();
  // On a canvas 100 high, y 0 is the last stored row, 99.
  const std::uint8_t* p = Read(x, height() - 1 - y);
  return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

void RenderTexture::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width() || y >= height()) return;
  std::uint8_t* p = Edit().at(x, height() - 1 - y);
  p[0] = ToByte(c.r);
  p[1] = ToByte(c.g);
  p[2] = ToByte(c.b);
  p[3] = ToByte(c.a);
}

void RenderTexture::Fill(Color c) {
  const std::uint8_t px[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
  std::vector<std::uint8_t>& pixels = texture_->EditPixels();
  for (std::size_t i = 0; i < pixels.size(); i += 4) std::copy_n(px, 4, pixels.data() + i);
}

void RenderTexture::Stamp(const RgbaImage& brush, glm::vec2 centre, glm::vec2 size, Color tint) {
  // Bottom-left canvas point to the image's rows.
  const glm::vec2 topLeft{centre.x - size.x / 2, static_cast<float>(height()) - centre.y - size.y / 2};
  // On a canvas 100 high, a 20 by 20 stamp centred at (50, 30) has its top-left at (40, 60) in
  // image rows.
  BlendImageScaled(Edit(), brush, topLeft, size, tint);
}

void RenderTexture::StampLine(const RgbaImage& brush, glm::vec2 a, glm::vec2 b, glm::vec2 size, float spacing,
                              Color tint) {
  const float length = glm::length(b - a);
  // The floor of half a pixel keeps a zero or negative spacing from dividing by zero, and at least
  // one step keeps i / steps defined when a equals b. A length of 10 with spacing 4 gives 3 steps,
  // so 4 evenly spaced stamps, both ends included.
  const int steps = std::max(1, static_cast<int>(std::ceil(length / std::max(spacing, 0.5f))));
  const glm::vec2 topOffset{size.x / 2, size.y / 2};
  const PixelView canvas = Edit();
  for (int i = 0; i <= steps; ++i) {
    const glm::vec2 c = a + (b - a) * (static_cast<float>(i) / static_cast<float>(steps));
    const glm::vec2 topLeft{c.x - topOffset.x, static_cast<float>(height()) - c.y - topOffset.y};
    BlendImageScaled(canvas, brush, topLeft, size, tint);
  }
}

void RenderTexture::StampPixels(ConstPixelView picture, int pixelX, int pixelY) {
  // Halving is in whole pixels: a picture 5 wide starts 2 pixels left of pixelX.
  const int left = pixelX - picture.width / 2;
  const int top = height() - pixelY - picture.height / 2;
  BlendImage(Edit(), picture, left, top);
}

void RenderTexture::ReadPixels(RenderTexture& into) const {
  // Only the size both canvases share is copied; the rest of the target keeps its pixels.
  const int w = std::min(width(), into.width()), h = std::min(height(), into.height());
  const PixelView target = into.Edit();
  // Both keep rows from the top; the read rect starts at the bottom-left.
  for (int row = 0; row < h; ++row) {
    // Each side flips by its own height, which lines up the bottoms: from 100 rows into 50, the
    // first pass copies row 99 to row 49.
    const std::uint8_t* from = Read(0, height() - 1 - row);
    std::copy_n(from, static_cast<std::size_t>(w) * 4, target.at(0, into.height() - 1 - row));
  }
}

float RenderTexture::CoveredFraction(float alphaThreshold) const {
  // Rounded the same way as ToByte, so a pixel set with exactly the threshold's alpha counts as
  // covered. A threshold of 0 counts every pixel.
  const auto threshold = static_cast<unsigned>(std::lround(std::clamp(alphaThreshold, 0.f, 1.f) * 255.f));
  std::size_t covered = 0;
  const std::vector<std::uint8_t>& pixels = texture_->pixels();
  // Starting at 3 and stepping by 4 visits just the alpha bytes.
  for (std::size_t i = 3; i < pixels.size(); i += 4) covered += pixels[i] >= threshold ? 1 : 0;
  const std::size_t total = pixels.size() / 4;
  return total ? static_cast<float>(covered) / static_cast<float>(total) : 0.f;
}

RgbaImage MakeRoundBrush(int diameter, float hardness) {
  RgbaImage brush(diameter, diameter);
  const float r = static_cast<float>(diameter) / 2;
  const float solid = std::clamp(hardness, 0.f, 1.f) * r;
  for (int y = 0; y < diameter; ++y) {
    for (int x = 0; x < diameter; ++x) {
      // Measured from the pixel's middle, hence the half, so the brush is symmetric for odd and
      // even diameters.
      const float d = glm::length(glm::vec2(static_cast<float>(x) + 0.5f - r, static_cast<float>(y) + 0.5f - r));
      // Full inside the solid core, then a straight fall to zero at the radius. With diameter 10
      // and hardness 0.5 the core reaches 2.5, and a distance of 3.75 gives 0.5.
      float a = d <= solid ? 1.f : d >= r ? 0.f : 1.f - (d - solid) / std::max(r - solid, 1e-3f);
      // A hard brush still gets a one pixel soft rim.
      if (hardness >= 1) a = std::clamp(r - d + 0.5f, 0.f, 1.f);
      std::uint8_t* p = brush.at(x, y);
      // White, so the tint passed when stamping becomes the brush's colour.
      p[0] = p[1] = p[2] = 255;
      p[3] = ToByte(a);
    }
  }
  return brush;
}

RgbaImage ImageFromTexture(const Texture& texture) {
  RgbaImage image;
  image.width = texture.width();
  image.height = texture.height();
  image.pixels = texture.pixels();
  // A texture without CPU pixels yields a transparent image of its size, so at() still has memory
  // behind it.
  if (image.pixels.empty()) image = RgbaImage(texture.width(), texture.height());
  return image;
}

}  // namespace engine
