#pragma once
// How a piece of text looks. Sizes are in target pixels.
#include <glm/glm.hpp>

#include <cstdint>

#include "engine/core/camera.h"

namespace engine {

enum class FontFace : std::uint8_t {
  Body,     // Quicksand Bold: labels, buttons, body copy
  Numbers,  // Dosis ExtraBold: coins, counters, level numbers
  Title,    // League Spartan Black: titles, banners, big numbers
};

enum class TextAlign : std::uint8_t { Left, Center, Right };

struct TextStyle {
  FontFace font = FontFace::Body;
  float size = 48;  // the font's em in pixels
  Color color = Color::White();
  float outline = 0;  // pixels of outline around every glyph, drawn behind
  Color outlineColor = Color::Hex(0x3a2a5d);
  bool shadow = false;
  glm::vec2 shadowOffset{0, -4};  // pixels, y up
  Color shadowColor{0, 0, 0, 0.3f};
  TextAlign align = TextAlign::Center;  // of lines within the block
  float maxWidth = 0;                   // wrap words past this width; 0: never
  float lineSpacing = 1;                // times the font's line height
};

}  // namespace engine
