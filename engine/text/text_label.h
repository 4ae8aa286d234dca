#pragma once
// Text placed in the world: the object's position is the anchor, font size
// and outline are in world units so a label scales with the camera like a
// sprite.
#include <memory>
#include <string>

#include "engine/render/renderer.h"
#include "engine/text/text_renderer.h"

namespace engine {

class TextLabel : public Renderer {
 public:
  std::string text;
  Color color = Color::White();
  FontFace font = FontFace::Body;
  float fontSize = 0.5f;                    // world units per em
  TextAlign alignment = TextAlign::Center;  // also where the anchor sits: left edge, centre, right edge
  float outlineWidth = 0;                   // world units
  Color outlineColor = Color::Hex(0x3a2a5d);
  bool shadow = false;
  float maxWidth = 0;  // world units; 0 never wraps

  void Submit(RenderContext& context) override;

  // The style the label renders with at a given scale (pixels per world unit).
  TextStyle StyleAt(float pixelsPerUnit) const;

 private:
  std::shared_ptr<const TextImage> image_;  // keeps this frame's texture alive
};

}  // namespace engine
