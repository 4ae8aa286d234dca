#pragma once
// Recolouring: drawings carry placeholder colours (#ff00ff main, #cc00cc
// shade, #ff80ff highlight) that are replaced, as text, before the SVG is
// rasterised. Callers may also replace any other placeholder (a face's skin).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/camera.h"

namespace engine {

inline constexpr std::string_view kPlaceholderMain = "#ff00ff";
inline constexpr std::string_view kPlaceholderShade = "#cc00cc";
inline constexpr std::string_view kPlaceholderHighlight = "#ff80ff";

class Palette {
 public:
  Palette() = default;
  // The three standard placeholders.
  static Palette Set(Color main, Color shade, Color highlight);
  // Shade and highlight derived from the main colour (for colours outside
  // the house table): shade = main x 0.75, highlight = main + (1 - main) x 0.45.
  static Palette FromMain(Color main);

  // Any placeholder (six-digit hex "#rrggbb") to a colour.
  Palette& Replace(std::string_view placeholder, Color color);
  Palette& Replace(std::string_view placeholder, std::string_view hex);

  bool empty() const { return replacements_.empty(); }
  // Stable text naming the palette, for cache keys ("" when empty).
  std::string Key() const;
  // The SVG text with every placeholder replaced (case-insensitively).
  std::string Apply(std::string_view svg) const;

 private:
  std::vector<std::pair<std::string, std::string>> replacements_;  // lowercase, in order
};

std::string ToHex(Color color);  // "#rrggbb"

}  // namespace engine
