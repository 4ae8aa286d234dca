/*
 * Plays the tap, swipe and stop games for the bot. Each solver accepts a level by the component on
 * its root, then loops: it looks the component up again, leaves if the game is over, and either
 * moves the finger or waits a frame. The lookup is repeated because the level can go while the
 * routine is suspended.
 */
#include "minigames/reaction/reaction_solvers.h"

#include "engine/core/camera.h"
#include "engine/core/transform.h"
#include "minigames/reaction/stop_play.h"
#include "minigames/reaction/swipe_controller.h"
#include "minigames/reaction/swipe_face.h"
#include "minigames/reaction/swiper.h"
#include "minigames/reaction/tap_tap.h"

namespace minigames {
namespace {

// 7200 passes, or two minutes at 60 frames a second when each pass only waits a frame. It stops a
// bot whose game never ends.
constexpr int kMostFrames = 60 * 120;
constexpr double kBetweenTaps = 0.15;  // a quick player's pause between faces
constexpr double kBetweenSwipes = 0.3;
constexpr float kPoppedIn = 0.95f;    // the face has grown this far: it can be hit
constexpr float kSwipeBeyond = 1.0f;  // world units past the threshold
constexpr int kSwipeFrames = 6;

// Without a camera the answer is the screen's origin, not an error.
glm::vec2 Screen(glm::vec3 world) {
  engine::Camera* camera = engine::Camera::main();
  return camera ? glm::vec2(camera->WorldToScreenPoint(world)) : glm::vec2(0);
}

}  // namespace

bool TapSolver::Handles(const engine::GameObject& level) const { return level.GetComponent<TapTap>() != nullptr; }

engine::Routine TapSolver::Play(engine::Handle<engine::GameObject> level, BotFinger& finger, bool /*loseOnPurpose*/) {
  for (int frame = 0; frame < kMostFrames && level; ++frame) {
    const TapTap* tap = level->GetComponent<TapTap>();
    if (!tap || tap->won()) co_return;
    const engine::GameObject* face = tap->face();
    // A face still growing in is left for a later frame.
    if (face && face->transform().localScale().x >= kPoppedIn) {
      co_await TapFinger(finger, Screen(face->transform().position()));
      co_await engine::Seconds(kBetweenTaps);
    } else {
      co_await engine::NextFrame();
    }
  }
}

bool SwipeSolver::Handles(const engine::GameObject& level) const { return level.GetComponent<Swiper>() != nullptr; }

engine::Routine SwipeSolver::Play(engine::Handle<engine::GameObject> level, BotFinger& finger, bool loseOnPurpose) {
  bool wrongDone = false;
  for (int frame = 0; frame < kMostFrames && level; ++frame) {
    const Swiper* swiper = level->GetComponent<Swiper>();
    if (!swiper || swiper->End) co_return;
    const SwipeFace* face = swiper->FaceToSwipe;
    // Waits while no face is ready: there is none yet, the last one is still in flight, it is
    // hidden, or the left side has no picture to compare with.
    if (!face || face->flying() || !face->gameObject().activeInHierarchy() || !swiper->left || !swiper->left->winFace) {
      co_await engine::NextFrame();
      continue;
    }
    const bool belongsLeft = face->picture == swiper->left->winFace->shown();
    // When asked to lose, only the first swipe goes to the wrong side: a face that belongs left is
    // dragged right. Later faces go where they belong.
    const bool goLeft = loseOnPurpose && !wrongDone ? !belongsLeft : belongsLeft;
    wrongDone = wrongDone || loseOnPurpose;
    const glm::vec3 from = face->transform().position();
    // With a threshold of 1.2 the finger travels 2.2 units, negative for left, so the swipe
    // clearly passes the threshold.
    const float dx = (swiper->SwipeThreshold + kSwipeBeyond) * (goLeft ? -1.f : 1.f);
    co_await DragFinger(finger, Screen(from), Screen(from + glm::vec3(dx, 0, 0)), kSwipeFrames);
    co_await engine::Seconds(kBetweenSwipes);
  }
}

bool StopSolver::Handles(const engine::GameObject& level) const { return level.GetComponent<StopPlay>() != nullptr; }

engine::Routine StopSolver::Play(engine::Handle<engine::GameObject> level, BotFinger& finger, bool /*loseOnPurpose*/) {
  for (int frame = 0; frame < kMostFrames && level; ++frame) {
    const StopPlay* stop = level->GetComponent<StopPlay>();
    if (!stop || stop->Win || !stop->left) co_return;
    // Counts only while the pictures are running; once they are stopped, the tap below is there to
    // restart them.
    const bool match = !stop->stop && stop->left->shown() == stop->target();
    // Stopped on a miss (a tap of the player's own): let it run again.
    if (match || stop->stop) {
      // Without a button to aim at, the tap goes to the level's own position.
      const glm::vec3 at = stop->pausePlay ? stop->pausePlay->transform().position() : level->transform().position();
      co_await TapFinger(finger, Screen(at));
    } else {
      co_await engine::NextFrame();
    }
  }
}

}  // namespace minigames
