#pragma once
// The display the game draws to, in pixels. Screen coordinates have their
// origin at the bottom-left corner with y up; backends convert from the
// window's top-left convention.
#include <glm/glm.hpp>

namespace engine {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  bool Contains(glm::vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  glm::vec2 center() const { return {x + width / 2, y + height / 2}; }
};

struct Screen {
  int width = 1080;
  int height = 1920;
  float dpi = 440;
  Rect safeArea{0, 0, 1080, 1920};
  void Resize(int w, int h) {
    width = w;
    height = h;
    safeArea = Rect{0, 0, static_cast<float>(w), static_cast<float>(h)};
  }
};

// Process-wide settings a game may ask of the app.
struct Application {
  int targetFrameRate = 60;
  bool cursorVisible = true;
  bool isEditor = false;  // developer shortcuts (W to win, F1 panel) also work outside it
  bool quitRequested = false;
};

}  // namespace engine
