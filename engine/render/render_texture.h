#pragma once
// A picture the game paints into: read and write pixels and stamp brushes,
// all on the CPU. The texture goes to the device again only when it changed,
// once per frame at most, however many stamps landed.
//
// Pixel coordinates here have their origin at the BOTTOM-LEFT, like screen
// points and the texture coordinates of a ray cast hit (uv * size).
#include <memory>

#include "engine/render/pixel_ops.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace engine {

class RenderTexture {
 public:
  RenderTexture(int width, int height, Color fill = Color::Clear(), std::string name = "canvas");

  int width() const { return texture_->width(); }
  int height() const { return texture_->height(); }
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  // A sprite showing the whole canvas (drawn live as it is painted).
  SpritePtr MakeSprite(float pixelsPerUnit, glm::vec2 pivot = {0.5f, 0.5f}) const;

  Color GetPixel(int x, int y) const;        // outside reads as clear
  void SetPixel(int x, int y, Color color);  // outside is ignored
  void Fill(Color color);

  // Puts a brush over the canvas, centred on a point, scaled to size pixels,
  // colour multiplied by tint.
  void Stamp(const RgbaImage& brush, glm::vec2 centre, glm::vec2 size, Color tint = Color::White());
  // Stamps every spacing pixels from a to b, for a stroke between two pointer samples.
  void StampLine(const RgbaImage& brush, glm::vec2 a, glm::vec2 b, glm::vec2 size, float spacing,
                 Color tint = Color::White());

  // Draws a picture unscaled over the canvas the way immediate-mode texture
  // drawing does under a pixel projection with y down: its rect's left edge
  // is pixelX - width / 2 and its top edge height() - pixelY - height / 2,
  // the halvings whole-number divisions. So a picture the canvas's size
  // stamped at its centre covers it exactly.
  void StampPixels(ConstPixelView picture, int pixelX, int pixelY);
  void StampPixels(const RgbaImage& picture, int pixelX, int pixelY) { StampPixels(picture.view(), pixelX, pixelY); }
  void StampPixels(const RenderTexture& picture, int pixelX, int pixelY) {
    StampPixels(picture.view(), pixelX, pixelY);
  }

  // Reads the canvas back: copies its pixels into `into` at (0, 0), as much
  // as fits. No allocation.
  void ReadPixels(RenderTexture& into) const;

  ConstPixelView view() const { return {width(), height(), texture_->pixels().data()}; }

  // Share of pixels whose alpha is at least the threshold (how much is painted).
  float CoveredFraction(float alphaThreshold = 0.5f) const;

 private:
  // Writing marks the texture changed; reading does not.
  PixelView Edit();
  const std::uint8_t* Read(int x, int y) const;

  std::shared_ptr<Texture> texture_;
};

// A soft round brush: white, alpha 1 in the middle falling to 0 at the rim;
// hardness 1 gives a hard edge.
RgbaImage MakeRoundBrush(int diameter, float hardness = 0.7f);
// A copy of a texture's pixels (which must still be held).
RgbaImage ImageFromTexture(const Texture& texture);

}  // namespace engine
