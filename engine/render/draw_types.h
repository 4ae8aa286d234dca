#pragma once
// The plain values a draw is made of. Everything a device is given is in
// target pixels with the origin at the BOTTOM-LEFT and y up, the same as
// engine screen coordinates and input. Texture rects and uvs instead follow
// the image: origin at its top-left, v growing down the rows.
#include <glm/glm.hpp>

#include <cstdint>

#include "engine/core/camera.h"
#include "engine/core/screen.h"

namespace engine {

class Texture;

enum class BlendMode : std::uint8_t {
  Alpha,     // the usual: source over destination
  Additive,  // glows and sparkles
  Multiply,  // shadows painted over art
  None,      // copy, alpha included
};

// How a renderer meets the sprite masks drawn before it.
enum class MaskInteraction : std::uint8_t {
  None,
  VisibleInsideMask,   // reveal: only what lies under the mask shows
  VisibleOutsideMask,  // cut-out: the mask punches a hole
};

struct Vertex {
  glm::vec2 position{0};  // target pixels, bottom-left origin
  Color color = Color::White();
  glm::vec2 uv{0};  // 0..1 across the texture, v = 0 at the top row
};

// One textured quad.
struct TextureDraw {
  const Texture* texture = nullptr;
  Rect source;         // texture pixels, top-left origin; width or height 0 means the whole texture
  Rect destination;    // target pixels, bottom-left origin: x, y is the quad's bottom-left corner
  float rotation = 0;  // degrees, counter-clockwise on screen, about the pivot
  glm::vec2 pivot{0};  // pixels from the destination's bottom-left corner
  Color tint = Color::White();
  float opacity = 1;  // multiplies tint.a
  bool flipX = false;
  bool flipY = false;
  BlendMode blend = BlendMode::Alpha;
};

}  // namespace engine
