/*
 * Plays the pop level for the bot: after a short wait, each pass finds the lowest unpopped face,
 * taps it and lets the heap settle.
 */
#include "minigames/physics/pop_solver.h"

#include "engine/core/camera.h"
#include "engine/core/transform.h"
#include "minigames/physics/blast_pop.h"
#include "minigames/physics/pop_face.h"

namespace minigames {
namespace {

constexpr double kSettle = 0.45;  // seconds between taps: the popped linger, the rest fall
// Ends the run on a heap that never clears: 400 taps with 0.45 seconds after each take at least
// 180 seconds.
constexpr int kMostTaps = 400;

PopFace* LowestFace(const BlastPop& pop) {
  PopFace* lowest = nullptr;
  for (const engine::Handle<PopFace>& f : pop.AllFaces())
    if (PopFace* face = f.get();
        face && !face->Poped && (!lowest || face->transform().position().y < lowest->transform().position().y))
      lowest = face;
  return lowest;
}

}  // namespace

bool PopSolver::Handles(const engine::GameObject& level) const { return level.GetComponent<BlastPop>() != nullptr; }

engine::Routine PopSolver::Play(engine::Handle<engine::GameObject> level, BotFinger& finger, bool /*loseOnPurpose*/) {
  co_await engine::Seconds(0.6);
  for (int tap = 0; tap < kMostTaps && level; ++tap) {
    // Looked up afresh on each pass, since the level can change or go during the waits.
    const BlastPop* pop = level->GetComponent<BlastPop>();
    engine::Camera* camera = engine::Camera::main();
    PopFace* face = pop && !pop->Won() ? LowestFace(*pop) : nullptr;
    if (!face || !camera) co_return;
    co_await TapFinger(finger, glm::vec2(camera->WorldToScreenPoint(face->transform().position())));
    co_await engine::Seconds(kSettle);
  }
}

}  // namespace minigames
