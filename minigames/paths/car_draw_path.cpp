/*
 * Moves the car with the pointer and swaps between two looks, the parked sprite and the small car.
 * Press and drag need a level in play, while a release only needs the car to be enabled. Trigger
 * contacts arrive through CarCollision, report the result and switch `_enabled` off for good.
 */
#include "minigames/paths/car_draw_path.h"

#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics2d/collider2d.h"
#include "game/seam/level_result.h"
#include "game/utilities/helper.h"
#include "minigames/paths/level_markers.h"

namespace minigames {

void CarDrawPath::Awake() {
  _sprite = GetComponent<engine::SpriteRenderer>();
  if (SmallCar) SmallCar->gameObject().SetActive(false);
  // SmallCar and CarCollision must be set before Awake runs, or the small car is not hidden and no
  // contact is ever heard.
  if (CarCollision) CarCollision->EnterTrigger.Add([this](engine::Collider2D& other) { OnEnterCarTrigger(other); });
  _lastPosition = transform().position();
  _enabled = true;
}

bool CarDrawPath::TakesInput() const { return _enabled && LevelResult::IsPlaying(gameObject()); }

void CarDrawPath::OnPointerDown() {
  if (!TakesInput()) return;
  if (_sprite) _sprite->SetEnabled(false);
  if (SmallCar) SmallCar->gameObject().SetActive(true);
}

void CarDrawPath::OnPointerDrag() {
  if (!TakesInput()) return;
  // Raised before the move, so listeners are called while the car is still at its previous
  // position.
  StartDrawLine.Invoke();
  const glm::vec3 at = Helper::GetWorldPositionOnPlane(engine::Input::Current().mousePosition(), 0);
  transform().SetPosition({at.x, at.y, 0});
  // Compared with the previous step; a purely vertical move leaves the small car unflipped.
  if (SmallCar) SmallCar->flipX = at.x < _lastPosition.x;
  _lastPosition = transform().position();
}

void CarDrawPath::OnPointerUp() {
  if (!_enabled) return;
  ShowParked();
}

void CarDrawPath::ShowParked() {
  if (_sprite) _sprite->SetEnabled(true);
  if (SmallCar) SmallCar->gameObject().SetActive(false);
  StopDrawLine.Invoke();
}

// A goal and a wall in the same step report both results, the win first:
// the level result keeps the first.
void CarDrawPath::OnEnterCarTrigger(engine::Collider2D& other) {
  if (other.gameObject().GetComponent<WinPlace>()) {
    LevelResult::ReportWin();
    ShowParked();
    _enabled = false;
  }
  if (other.gameObject().GetComponent<LevelWalls>()) {
    LevelResult::ReportLose();
    // After a win the car is already parked; the test keeps StopDrawLine from being raised again.
    if (_enabled) ShowParked();
    _enabled = false;
  }
}

}  // namespace minigames
