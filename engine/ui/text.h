#pragma once
// A label in an interface. Sizes are canvas units, like everything on a
// canvas, and the text is rendered at the pixel size it will show at, so it
// stays sharp on every screen. Alignment places the block of lines inside
// the rect and lines inside the block.
//
// Text does not take presses unless raycastTarget is set, so a label over a
// button or over the world never gets in the way.
#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/text/text_renderer.h"
#include "engine/text/text_style.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_anchor.h"
#include "engine/ui/ui_mesh.h"

namespace engine::ui {

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }

  std::string text;
  FontFace font = FontFace::Body;
  float fontSize = 48;  // canvas units per em
  TextAnchor alignment = TextAnchor::MiddleCenter;
  float outlineWidth = 0;  // canvas units
  Color outlineColor = Color::Hex(0x3a2a5d);
  bool shadow = false;
  Color shadowColor = Color::Hex(0x3a2a5d, 0.3f);
  glm::vec2 shadowOffset{0, -4};  // canvas units, y up
  bool wrap = false;              // break lines at the rect's width
  float lineSpacing = 1;
  // Shrinks the size (in whole units, never below minFontSize) until the text
  // fits the rect; fontSize is the largest it may be.
  bool bestFit = false;
  float minFontSize = 24;

  // Laid-out size in pixels of a text in a pixel style (TextRenderer::Measure).
  using Measure = std::function<glm::vec2(std::string_view, const TextStyle&)>;

  // The pixel style for a size in canvas units, pixelsPerUnit target pixels per unit.
  TextStyle StyleAt(float size, float pixelsPerUnit, float rectWidth) const;
  // The size the text is drawn at inside box (canvas units).
  float ResolveFontSize(const Measure& measure, float pixelsPerUnit, glm::vec2 box) const;

  void Submit(RenderContext& context, const UiDrawState& state) const override;

 private:
  // The picture drawn this frame, kept alive until the list has run.
  mutable std::shared_ptr<const TextImage> image_;
  // The last fit, so a label that does not change measures only once.
  struct FitMemo {
    std::string text;
    glm::vec2 box{-1};
    float pixelsPerUnit = 0, fontSize = 0, minFontSize = 0, outlineWidth = 0;
    FontFace font = FontFace::Body;
    bool wrap = false;
    float size = 0;
  };
  mutable FitMemo fit_;
  mutable UiMesh drawn_;  // this frame's quad, kept for its memory
};

// The largest whole size from minSize to maxSize for which fits says yes
// (minSize if none does), assuming a text that fits also fits smaller.
float LargestFittingSize(float minSize, float maxSize, const std::function<bool(float)>& fits);

}  // namespace engine::ui
