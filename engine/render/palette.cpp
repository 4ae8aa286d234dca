/*
 * Recolours SVG text from a short ordered list of placeholder and hex pairs. Every way of filling
 * the list ends in the text overload of Replace, which lowercases both sides; Apply and Key then
 * read the pairs in insertion order.
 */
#include "engine/render/palette.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <fmt/format.h>

namespace engine {
namespace {
std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}
// Out-of-range channels are clamped first, so each one fits two hex digits; 0.5 rounds to 128,
// written as 80.
int Channel(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }
}  // namespace

std::string ToHex(Color c) { return fmt::format("#{:02x}{:02x}{:02x}", Channel(c.r), Channel(c.g), Channel(c.b)); }

Palette Palette::Set(Color main, Color shade, Color highlight) {
  Palette p;
  p.Replace(kPlaceholderMain, main).Replace(kPlaceholderShade, shade).Replace(kPlaceholderHighlight, highlight);
  return p;
}

Palette Palette::FromMain(Color m) {
  // For a channel of 0.4 the shade is 0.3 and the highlight 0.67.
  const Color shade{m.r * 0.75f, m.g * 0.75f, m.b * 0.75f, 1};
  const Color highlight{m.r + (1 - m.r) * 0.45f, m.g + (1 - m.g) * 0.45f, m.b + (1 - m.b) * 0.45f, 1};
  return Set(m, shade, highlight);
}

Palette& Palette::Replace(std::string_view placeholder, Color color) { return Replace(placeholder, ToHex(color)); }

Palette& Palette::Replace(std::string_view placeholder, std::string_view hex) {
  const std::string from = Lower(placeholder);
  // A placeholder set again keeps its place and takes the new colour, so each has one entry.
  auto it = std::find_if(replacements_.begin(), replacements_.end(), [&](const auto& r) { return r.first == from; });
  if (it != replacements_.end())
    it->second = Lower(hex);
  else
    replacements_.emplace_back(from, Lower(hex));
  return *this;
}

std::string Palette::Key() const {
  std::string key;
  // Pairs read like "#ff00ff>#33b6ff;". Adding the same pairs in another order gives another key.
  for (const auto& [from, to] : replacements_) key += from + ">" + to + ";";
  return key;
}

std::string Palette::Apply(std::string_view svg) const {
  if (replacements_.empty()) return std::string(svg);
  // One pass over a lowercase shadow of the text, so a replaced colour is
  // never matched again by a later placeholder.
  const std::string lower = Lower(svg);
  std::string out;
  out.reserve(svg.size());
  std::size_t i = 0;
  while (i < svg.size()) {
    bool replaced = false;
    if (svg[i] == '#') {
      for (const auto& [from, to] : replacements_) {
        // Lowercasing keeps the length, so i fits both texts. Near the end the compared piece is
        // shorter and can't match.
        if (lower.compare(i, from.size(), from) == 0) {
          out += to;
          i += from.size();
          replaced = true;
          break;
        }
      }
    }
    // Copies from the original text, so everything else keeps its case.
    if (!replaced) out += svg[i++];
  }
  return out;
}

}  // namespace engine
