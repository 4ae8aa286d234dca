#include "minigames/physics/pin.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/tween/tweens.h"
#include "game/seam/level_result.h"

namespace minigames {
namespace {

// A flick pulls only when a drag step runs this closely along the pin.
constexpr float kFlickCosine = 0.99f;
constexpr float kFlickMinPixels = 1;
// A press and release this close together (a share of the screen's height)
// is a tap; farther apart it was a drag that happened to end on the pin.
constexpr float kTapSlopShare = 0.02f;

}  // namespace

glm::vec2 Pin::PullDirection() const {
  const glm::vec3 right = transform().right();
  const glm::vec2 flat{right.x, right.y};
  const float length = glm::length(flat);
  return length > 0 ? -flat / length : glm::vec2{-1, 0};
}

glm::vec3 Pin::GripPosition() const { return transform().TransformPoint({grip, 0}); }

void Pin::StartPosition() {
  _start = glm::vec2(transform().position());
  _end = _start + PullDirection() * DistanceAnimation;
  _slid = _start;
  _positioned = true;
}

void Pin::MovePin() {
  if (_used) return;
  if (!_positioned) StartPosition();
  _used = true;
  _tween = engine::Tweens::Vec2([this] { return _slid; }, [this](glm::vec2 at) { _slid = at; }, _end, slideSeconds);
  _tween->SetEase(engine::Ease::InQuad);
  Pulled.Invoke();
}

// The pin is a kinematic body: moved by velocity, it carries nothing along
// and pushes what it meets instead of jumping through it.
void Pin::FixedUpdate() {
  if (!_used) return;
  if (auto* body = GetComponent<engine::Rigidbody2D>()) body->MovePosition(_slid);
}

bool Pin::TakesInput() const { return !_used && LevelResult::IsPlaying(gameObject()); }

// Each press measures its first drag step from where it began, so a drag
// elsewhere before it cannot make a sideways drag look like a flick.
void Pin::OnPointerDown() {
  _lastPos = _pressPos = engine::Input::Current().mousePosition();
}

void Pin::OnPointerDrag() {
  const glm::vec2 at = engine::Input::Current().mousePosition();
  const glm::vec2 moved = at - _lastPos;
  _lastPos = at;
  if (!TakesInput() || glm::length(moved) <= kFlickMinPixels) return;
  if (glm::dot(glm::normalize(moved), PullDirection()) > kFlickCosine) MovePin();
}

void Pin::OnPointerClick() {
  const glm::vec2 at = engine::Input::Current().mousePosition();
  const float slop = kTapSlopShare * static_cast<float>(world().screen().height);
  if (TakesInput() && glm::distance(at, _pressPos) <= slop) MovePin();
}

}  // namespace minigames
