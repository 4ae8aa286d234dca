#include "minigames/paths/draw_path_manager.h"

#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "game/utilities/helper.h"
#include "minigames/paths/car_draw_path.h"

namespace minigames {
namespace {

glm::vec2 FingerOnPlane() {
  return glm::vec2(Helper::GetWorldPositionOnPlane(engine::Input::Current().mousePosition(), 0));
}

}  // namespace

void DrawPathManager::Awake() {
  if (!Car) return;
  Car->StartDrawLine.Add([this] { OnStartDrawLine(); });
  Car->StopDrawLine.Add([this] { OnStopDrawLine(); });
}

void DrawPathManager::OnStartDrawLine() {
  if (!_currentLine) {
    CreateLine();
    return;
  }
  const glm::vec2 at = FingerOnPlane();
  if (glm::distance(at, _fingerPositions.back()) > kLinePointSpacing) UpdateLine(at);
}

void DrawPathManager::CreateLine() {
  if (!lineTemplate) return;
  _currentLine = lineTemplate(transform());
  // The line lives in world units, so its object sits on the world's origin.
  _currentLine->transform().SetPosition({0, 0, 0});
  _lineRenderer = _currentLine->GetComponent<engine::LineRenderer>();
  _edgeCollider = _currentLine->GetComponent<engine::EdgeCollider2D>();
  _fingerPositions.clear();
  const glm::vec2 at = FingerOnPlane();
  _fingerPositions.push_back(at);
  _fingerPositions.push_back(at);
  if (_lineRenderer) {
    _lineRenderer->SetPositionCount(2);
    _lineRenderer->SetPosition(0, {at, 0});
    _lineRenderer->SetPosition(1, {at, 0});
  }
  // The line starts as one point twice: an edge of no length, which the
  // physics would refuse. Its collider waits for the stroke's end.
  if (_edgeCollider) _edgeCollider->SetEnabled(false);
}

void DrawPathManager::UpdateLine(glm::vec2 newFingerPos) {
  _fingerPositions.push_back(newFingerPos);
  if (_lineRenderer) {
    _lineRenderer->SetPositionCount(_lineRenderer->positionCount() + 1);
    _lineRenderer->SetPosition(_lineRenderer->positionCount() - 1, {newFingerPos, 0});
  }
}

// Rebuilding the edge chain costs time in proportion to its length, and
// nothing in the level reacts to the line while it is drawn (the car only
// asks for the goal and the walls): the collider takes the points once per
// stroke, when the finger lets go.
void DrawPathManager::OnStopDrawLine() {
  if (!_edgeCollider || _fingerPositions.size() < 3) return;
  _edgeCollider->points.assign(_fingerPositions.begin() + 1, _fingerPositions.end());
  _edgeCollider->SetEnabled(true);
}

}  // namespace minigames
