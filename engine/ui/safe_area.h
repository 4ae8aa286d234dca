#pragma once
// Fits its element to the screen's safe area (clear of notches and rounded
// corners). Put it on a full-screen child of a canvas and build the screen's
// buttons inside it; backgrounds stay outside so they still reach the edges.
// The UI event system refreshes it before every hit test and draw, so a
// changed safe area is picked up in the same frame.
#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/screen.h"

namespace engine::ui {

class SafeArea : public Behaviour {
 public:
  // Sets the anchors from the current safe area.
  void Apply();
  // Applies again only if the screen or its safe area changed since.
  void Refresh();

  void OnEnable() override;
  void OnDisable() override;

 protected:
  bool WantsTick() const override { return false; }

 private:
  Rect applied_{};
  glm::ivec2 appliedScreen_{0, 0};
};

}  // namespace engine::ui
