#pragma once
// Turns SDL's input events into engine input. Mouse and touch both drive the
// pointer; when a touch also arrives as SDL's synthesised mouse (a phone),
// only the touch counts, and a mouse turned into touches (Xvfb tests with
// SDL_HINT_MOUSE_TOUCH_EVENTS) only adds touches.
#include <SDL.h>

#include <glm/glm.hpp>

#include "engine/input/input.h"

namespace engine {

Key KeyFromSdl(SDL_Keycode key);

class SdlInputTranslator {
 public:
  // windowSize: SDL's event coordinates (points); drawableSize: the pixels
  // the game draws in (larger on a high-density screen).
  void SetSizes(glm::ivec2 windowSize, glm::ivec2 drawableSize);
  // Returns true when the event was input (consumed).
  bool Handle(const SDL_Event& event, Input& input);

  // Window point (top-left origin) to engine screen pixels (bottom-left).
  glm::vec2 FromWindow(float x, float y) const;
  // Touch coordinates (0..1 of the window) to engine screen pixels.
  glm::vec2 FromTouch(float x, float y) const;

 private:
  glm::ivec2 window_{1, 1};
  glm::ivec2 drawable_{1, 1};
  SDL_FingerID pointerFinger_ = 0;
  bool fingerHoldsPointer_ = false;
};

}  // namespace engine
