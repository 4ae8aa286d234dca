#pragma once
// Draws the car's trail: one line per level, gaining a point whenever the
// finger has moved more than 0.1 world units from the last one. Later
// strokes carry on from where the line ends. The line's edge collider takes
// the points at the end of each stroke.
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/colliders2d.h"
#include "engine/render/line_renderer.h"

namespace minigames {

class CarDrawPath;

inline constexpr float kLinePointSpacing = 0.1f;

class DrawPathManager : public engine::Behaviour {
 public:
  // Makes the line object (a line renderer with 2 points and an edge collider)
  // under the given parent.
  std::function<engine::GameObject*(engine::Transform& parent)> lineTemplate;
  CarDrawPath* Car = nullptr;

  const std::vector<glm::vec2>& FingerPositions() const { return _fingerPositions; }
  engine::LineRenderer* Line() const { return _lineRenderer; }

  void Awake() override;
  void OnStartDrawLine();
  void CreateLine();
  void UpdateLine(glm::vec2 newFingerPos);
  void OnStopDrawLine();
  const engine::EdgeCollider2D* Collider() const { return _edgeCollider; }

 protected:
  bool WantsTick() const override { return false; }

 private:
  engine::GameObject* _currentLine = nullptr;
  engine::LineRenderer* _lineRenderer = nullptr;
  engine::EdgeCollider2D* _edgeCollider = nullptr;
  std::vector<glm::vec2> _fingerPositions;
};

}  // namespace minigames
