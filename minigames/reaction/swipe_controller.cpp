#include "minigames/reaction/swipe_controller.h"

#include "engine/physics/collider.h"
#include "game/managers/vibration_manager.h"
#include "minigames/reaction/swipe_face.h"
#include "minigames/reaction/swiper.h"

namespace minigames {
namespace {

SwipeFace* FaceOf(engine::Collider& other) {
  if (!other.gameObject().CompareTag(kSwiperFaceTag)) return nullptr;
  return other.gameObject().GetComponent<SwipeFace>();
}

}  // namespace

void SwipeController::Start() {
  if (sr) firstColor = sr->color;
}

void SwipeController::OnTriggerEnter(engine::Collider& other) {
  SwipeFace* face = FaceOf(other);
  // Only a flying face is judged: a waiting one never reaches a zone, and a
  // face of another swipe level in the row is not ours to judge.
  if (!face || !face->flying() || !swiper || !swiper->Owns(*face)) return;
  if (!winFace || face->picture != winFace->shown()) {
    if (sr) sr->color = kSwipeWrongColour;
    End = true;
    swiper->Lose();
    return;
  }
  if (sr) sr->color = kSwipeRightColour;
  swiper->RightArrival();
  if (swiper->End) End = true;
  VibrationManager::Instance()->SmallVibration();
}

void SwipeController::OnTriggerExit(engine::Collider& other) {
  SwipeFace* face = FaceOf(other);
  if (!face || !swiper || !swiper->Owns(*face)) return;
  // The pool made every face up front; it goes back instead of being destroyed.
  face->gameObject().SetActive(false);
  if (!End && sr) sr->color = firstColor;
}

}  // namespace minigames
