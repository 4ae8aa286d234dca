/*
 * Moves one swipe face through its cycle: Ready places and shows it, SetTrigger gives it a side,
 * and Update flies it out and switches it off. direction_ is the whole state: 0 waits, and any
 * other value runs the flight and shuts out further triggers.
 */
#include "minigames/reaction/swipe_face.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/tween/ease.h"
#include "minigames/reaction/picture_view.h"

namespace minigames {
namespace {

constexpr float kArcHeight = 0.8f;  // the face rises a little as it flies, like a thrown card
constexpr float kTiltDegrees = 25.0f;

}  // namespace

void SwipeFace::Ready(glm::vec3 localPosition, int shown) {
  picture = shown;
  // A zone may have switched the face off in mid-flight, leaving the direction set; uncleared, it
  // would block the next trigger.
  direction_ = 0;
  flown_ = 0;
  transform().SetLocalPosition(localPosition);
  transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
  if (auto* view = GetComponent<PictureView>()) view->Show(shown);
  gameObject().SetActive(true);
}

void SwipeFace::SetTrigger(std::string_view trigger) {
  if (direction_ != 0) return;
  if (trigger == "SwipeLeft") direction_ = -1;
  if (trigger == "SwipeRight") direction_ = 1;
  from_ = transform().localPosition();
  flown_ = 0;
}

void SwipeFace::Update() {
  if (direction_ == 0) return;
  flown_ += engine::Time::Current().deltaTime();
  // The comparison also covers a flight time of 0, which gives t = 1 without dividing.
  const float t = flown_ >= flightSeconds ? 1.f : flown_ / flightSeconds;
  const float along = engine::Evaluate(engine::Ease::OutQuad, t);
  const float x = from_.x + static_cast<float>(direction_) * flightX * along;
  // The factor 4 makes the rise peak at exactly kArcHeight: at t = 0.5, 4 * 0.5 * 0.5 = 1.
  const float y = from_.y + kArcHeight * 4 * t * (1 - t);
  transform().SetLocalPosition({x, y, from_.z});
  transform().SetLocalRotation(
      glm::angleAxis(glm::radians(-kTiltDegrees * static_cast<float>(direction_) * t), glm::vec3(0, 0, 1)));
  // Past the edge and out of every zone: back to the pool.
  if (t >= 1.f) {
    direction_ = 0;
    gameObject().SetActive(false);
  }
}

}  // namespace minigames
