#pragma once
// Renders text to textures through SDL_ttf: an outline behind the glyphs, an
// optional drop shadow, several lines, and emoji from the colour emoji font
// mixed into the line. Every result is cached by text and style, so a label
// that does not change costs one lookup a frame. Used by world TextLabels and
// by the UI's text alike.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/texture.h"
#include "engine/text/text_style.h"

namespace engine {

struct TextImage {
  std::shared_ptr<const Texture> texture;  // null for empty text
  // Pixels of the picture around the laid-out text (outline and shadow),
  // so alignment can use the text's own box.
  float padLeft = 0, padRight = 0, padTop = 0, padBottom = 0;
  glm::vec2 textSize{0};  // the laid-out block without padding
  glm::vec2 pixelSize() const { return texture ? glm::vec2(texture->width(), texture->height()) : glm::vec2(0); }
};

class TextRenderer {
 public:
  TextRenderer();
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // One shared renderer for the process (fonts are loaded once).
  static TextRenderer& Shared();

  // Where each face is read from; the defaults are the Debian font packages.
  void SetFontPath(FontFace face, std::filesystem::path path);
  void SetEmojiFontPath(std::filesystem::path path);
  static std::filesystem::path DefaultFontPath(FontFace face);
  static std::filesystem::path DefaultEmojiFontPath();

  // False when the fonts cannot be opened (the error is logged once).
  bool Available();

  // The picture for a text (cached). The pointer stays valid at least until
  // the next EndFrame.
  std::shared_ptr<const TextImage> Render(std::string_view text, const TextStyle& style);
  // The laid-out size in pixels, without rendering.
  glm::vec2 Measure(std::string_view text, const TextStyle& style);

  // Drops pictures that have not been used for a while. Call between frames.
  void EndFrame();
  std::size_t cachedCount() const;
  long long renderCount() const;  // cache misses so far

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
