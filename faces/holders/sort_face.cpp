/*
 * Lets the player drag a face between holders. Trigger events set current_holder to the holder
 * being touched, while last_holder remembers where the face last settled; a release sticks to the
 * first if it accepts the face and otherwise returns to the second. Moving needs a level in play,
 * but a release puts the draw order back in any case.
 */
#include "faces/holders/sort_face.h"

#include "engine/core/world.h"
#include "engine/render/sorting_group.h"
#include "faces/holders/face_holder.h"
#include "game/seam/level_result.h"
#include "game/utilities/helper.h"

namespace {
constexpr float kFaceDepth = -0.5f;  // in front of the holders, so a press finds the face
}

void SortFace::StickToHolder(FaceHolder& holder) {
  // The old holder is emptied before the new one is filled. When both are the same holder, the
  // reverse order would leave it empty.
  if (last_holder) last_holder->RemoveFace();
  last_holder = &holder;
  glm::vec3 at = holder.transform().position();
  at.z = kFaceDepth;
  transform().SetPosition(at);
  holder.AddFace(*this);
}

void SortFace::Lift(bool up) {
  // Makes repeated calls harmless: a release without an earlier lift does not lower the order.
  if (up == lifted_) return;
  lifted_ = up;
  const int raise = up ? kHeldOrderRaise : -kHeldOrderRaise;
  // A face built of several parts sorts as one block: lift the block.
  if (engine::SortingGroup* group = GetComponent<engine::SortingGroup>())
    group->sortingOrder += raise;
  else if (engine::SpriteRenderer* sprite = picture())
    sprite->sortingOrder += raise;
}

void SortFace::OnPointerDown() {
  if (LevelResult::IsPlaying(gameObject())) Lift(true);
}

void SortFace::OnPointerDrag() {
  if (!LevelResult::IsPlaying(gameObject())) return;
  glm::vec3 at = Helper::GetWorldPositionOnPlane(world().input().mousePosition(), 0);
  at.z = kFaceDepth;
  transform().SetPosition(at);
  Grabbed = true;
  // Frees the slot being left; otherwise a sorting holder would still count as filled and refuse
  // its own face on return.
  if (current_holder) current_holder->RemoveFace();
}

void SortFace::OnPointerUp() {
  Lift(false);
  // A press without any movement leaves the placement untouched.
  if (!Grabbed) return;
  Grabbed = false;
  if (current_holder && current_holder->CanStick(*this)) {
    StickToHolder(*current_holder);
    return;
  }
  // A face that has never settled on a holder stays where it was dropped.
  if (!last_holder) return;
  // Back where it was, without a new placement report.
  if (engine::BoxCollider* collider = last_holder->box()) collider->SetEnabled(false);
  last_holder->current_face = &gameObject();
  // Set again so that the next drag frees this holder.
  current_holder = last_holder;
  glm::vec3 at = last_holder->transform().position();
  at.z = kFaceDepth;
  transform().SetPosition(at);
}

FaceHolder* SortFace::HolderOf(engine::Collider& other) {
  const engine::GameObject& object = other.gameObject();
  if (!object.CompareTag("Holder") && !object.CompareTag("OUTLINE")) return nullptr;
  return object.GetComponent<FaceHolder>();
}

void SortFace::OnTriggerStay(engine::Collider& other) {
  if (FaceHolder* holder = HolderOf(other)) current_holder = holder;
}

void SortFace::OnTriggerExit(engine::Collider& other) {
  if (HolderOf(other)) current_holder = nullptr;
}
