#pragma once
// What a renderer needs while it submits: the list, the camera and the
// world-to-pixel scale of this frame.
#include <glm/glm.hpp>

#include "engine/core/camera.h"
#include "engine/render/draw_list.h"

namespace engine {

class TextRenderer;

struct RenderContext {
  DrawList& list;
  const Camera* camera = nullptr;  // the main camera; null when there is none
  glm::vec2 screenSize{0};         // target pixels
  float pixelsPerUnit = 1;         // screen pixels per world unit at the camera
  TextRenderer* text = nullptr;    // may be null (no fonts in this run)

  // World point to target pixels (bottom-left origin).
  glm::vec2 ToScreen(glm::vec3 world) const;
};

}  // namespace engine
