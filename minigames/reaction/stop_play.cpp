/*
 * Runs the stop-on-the-match game as a countdown and a toggle. Awake picks the target and mixes
 * its copies into the list; the level's turn, or Start when there is none to wait for, sets
 * started_, and from then on Update steps the left face and reads taps. Toggle compares the
 * numbers the two views show, and a match sets Win, after which taps are ignored.
 */
#include "minigames/reaction/stop_play.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/random/random.h"
#include "game/seam/level_result.h"
#include "game/utilities/helper.h"
#include "minigames/reaction/level_turn.h"

namespace minigames {
namespace {

// Each new face swells a little and settles over the first fifth of its time,
// so a change is seen even between two faces that look alike.
constexpr float kPulse = 0.08f;
constexpr float kPulseShare = 0.2f;

}  // namespace

void StopPlay::Awake() {
  if (sprites.empty() || !right || !left) return;
  const int target = sprites[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(sprites.size())))];
  right->Show(target);
  // The target was picked from the plain list, before its copies go in. Six pictures and 4
  // repetitions make 10 entries, 5 of them the target.
  sprites.insert(sprites.end(), static_cast<std::size_t>(repetitions), target);
  Helper::ShuffleItems(sprites);
  SetSign(Sign::Normal);
  if (pausePlay) pausePlay->sprite = pause;
  // Something to look at before the level's turn comes; the first frame of play moves on.
  left->Show(sprites.front());
  CallOnTurn(gameObject(), [this] { started_ = true; });
}

void StopPlay::Start() {
  if (NoTurnToWaitFor()) started_ = true;
}

void StopPlay::Update() {
  if (!started_ || sprites.empty() || !left || !LevelResult::IsPlaying(gameObject())) return;
  if (!stop) {
    // T starts at 0, so the first frame of play steps to entry 1; entry 0 returns when the list
    // wraps. While stopped, T keeps its value and the face later resumes with the time it had
    // left.
    if (T <= 0) {
      Advance();
    } else {
      T -= engine::Time::Current().deltaTime();
    }
    Pulse();
  }
  // Read after the step above, so a tap is judged against the face set in this frame.
  const engine::Input& input = engine::Input::Current();
  if (input.GetMouseButtonDown() && !Win && !PressOnInterface(input.mousePosition())) Toggle();
}

void StopPlay::Advance() {
  current_face = (current_face + 1) % static_cast<int>(sprites.size());
  left->Show(sprites[static_cast<std::size_t>(current_face)]);
  T = Speed;
}

void StopPlay::Pulse() const {
  // With Speed 0.5, T = 0.5 gives scale 1.08, T = 0.45 gives 1.04, and from 0.4 down the clamp
  // holds it at 1. The test keeps a Speed of 0 from dividing.
  const float fresh = Speed > 0 ? (T / Speed - (1 - kPulseShare)) / kPulseShare : 0;
  const float scale = 1 + kPulse * std::clamp(fresh, 0.f, 1.f);
  left->transform().SetLocalScale({scale, scale, 1});
}

void StopPlay::Toggle() {
  stop = !stop;
  if (!stop) {
    SetSign(Sign::Normal);
    if (pausePlay) pausePlay->sprite = pause;
    return;
  }
  if (pausePlay) pausePlay->sprite = play;
  if (left->shown() == right->shown()) {
    SetSign(Sign::Match);
    Win = true;
    if (MatchFx && equals) MatchFx(equals->transform().position());
    LevelResult::ReportWin();
  } else {
    SetSign(Sign::Miss);
  }
}

void StopPlay::SetSign(Sign sign) {
  sign_ = sign;
  if (equals) equals->sprite = sign == Sign::Match ? winEqual : sign == Sign::Miss ? loseEqual : normalEqual;
}

}  // namespace minigames
