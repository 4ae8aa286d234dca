/*
 * Plays the shadow puzzle by dragging faces onto the silhouette, relying on the pairing that
 * GuessOutline keeps in RighFace and WinFace.
 */
#include "guess/outline/outline_guess_solver.h"

#include "faces/holders/sort_face.h"
#include "guess/common/screen_point.h"
#include "guess/outline/guess_outline.h"

namespace guess {
namespace {

const SortFace* AWrongFace(const engine::GameObject& root, const FaceHolder& silhouette) {
  for (const SortFace* face : root.GetComponentsInChildren<SortFace>())
    if (face != silhouette.WinFace) return face;
  return nullptr;
}

}  // namespace

bool OutlineGuessSolver::Handles(const engine::GameObject& level) const {
  return level.GetComponent<GuessOutline>() != nullptr;
}

engine::Routine OutlineGuessSolver::Play(engine::Handle<engine::GameObject> level, BotFinger& finger,
                                         bool loseOnPurpose) {
  co_await engine::Seconds(0.5);
  // Pass 0 drags a wrong face and pass 1 the right one; a normal run starts at 1 and so makes a
  // single drag.
  for (int attempt = loseOnPurpose ? 0 : 1; attempt < 2; ++attempt) {
    // Each pass looks up the level and its faces again, since the level may have gone during the
    // waits.
    engine::GameObject* root = level.get();
    if (!root) co_return;
    const FaceHolder* silhouette = root->GetComponent<GuessOutline>()->RighFace;
    if (!silhouette || !silhouette->WinFace) co_return;
    const SortFace* face = attempt == 0 ? AWrongFace(*root, *silhouette) : silhouette->WinFace;
    // With no wrong face to try, the loop goes straight on to the right one.
    if (!face) continue;
    co_await DragFinger(finger, ScreenPoint(face->transform().position()),
                        ScreenPoint(silhouette->transform().position()), kDragFrames);
    co_await engine::Seconds(0.5);
  }
}

}  // namespace guess
