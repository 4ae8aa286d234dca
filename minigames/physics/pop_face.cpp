#include "minigames/physics/pop_face.h"

#include <algorithm>

#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/collision2d.h"
#include "game/seam/level_result.h"

namespace minigames {
namespace {

PopFace* FaceOf(const engine::Collision2D& collision) {
  if (!collision.collider || collision.collider->IsDestroyed()) return nullptr;
  return collision.collider->gameObject().GetComponent<PopFace>();
}

}  // namespace

// A face touches a handful of others: room for them up front keeps the
// contact reports from allocating mid-game.
void PopFace::Awake() { ListOfSameTypeOfFaces.reserve(8); }

void PopFace::DoPop() {
  if (Poped) return;
  Poped = true;
  Pop.Invoke(*this);
}

void PopFace::OnPointerDown() {
  if (LevelResult::IsPlaying(gameObject())) DoPop();
}

void PopFace::OnCollisionStay2D(engine::Collision2D& collision) {
  PopFace* other = FaceOf(collision);
  if (!other || other->Type != Type) return;
  const bool listed = std::any_of(ListOfSameTypeOfFaces.begin(), ListOfSameTypeOfFaces.end(),
                                  [other](const engine::Handle<PopFace>& f) { return f.get() == other; });
  if (!listed) ListOfSameTypeOfFaces.push_back(other->handle<PopFace>());
}

void PopFace::OnCollisionExit2D(engine::Collision2D& collision) {
  // The collider may be going away with its face: compare it, never follow it.
  const engine::Collider2D* gone = collision.collider;
  std::erase_if(ListOfSameTypeOfFaces, [gone](const engine::Handle<PopFace>& f) {
    return !f || f->GetComponent<engine::Collider2D>() == gone;
  });
}

}  // namespace minigames
