#include "minigames/reaction/stop_play.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/random/random.h"
#include "game/seam/level_result.h"
#include "game/utilities/helper.h"
#include "minigames/reaction/level_turn.h"

namespace minigames {

void StopPlay::Awake() {
  if (sprites.empty() || !right || !left) return;
  const int target = sprites[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(sprites.size())))];
  right->Show(target);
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
    if (T <= 0) {
      Advance();
    } else {
      T -= engine::Time::Current().deltaTime();
    }
  }
  if (engine::Input::Current().GetMouseButtonDown() && !Win) Toggle();
}

void StopPlay::Advance() {
  current_face = (current_face + 1) % static_cast<int>(sprites.size());
  left->Show(sprites[static_cast<std::size_t>(current_face)]);
  T = Speed;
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
