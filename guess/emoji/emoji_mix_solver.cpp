/*
 * Chooses two parents for the bot, the right pair or a wrong one, and drags the finger from each
 * button to the question. The play routine first waits for the buttons, then makes the two drags
 * with a pause after each. The level may be destroyed during any wait, so it is reached through a
 * handle that is checked again before the next use.
 */
#include "guess/emoji/emoji_mix_solver.h"

#include "engine/core/log.h"
#include "guess/common/screen_point.h"
#include "guess/emoji/guess_emoji_controller.h"
#include "guess/emoji/hack_guess_emoji.h"

namespace guess {
namespace {

// At 0.1 seconds a step the wait ends after about 4 seconds, started or not.
constexpr int kMaxWaitSteps = 40;

// Order does not matter: with halves 0 and 2, both (0, 2) and (2, 0) are right.
bool IsRightPair(const Velmora::GuessEmojiController& c, int a, int b) {
  const int top = c._childIndices.TopIndex, bottom = c._childIndices.BottomIndex;
  return (a == top && b == bottom) || (a == bottom && b == top);
}

}  // namespace

std::optional<std::pair<int, int>> EmojiMixPair(const Velmora::GuessEmojiController& controller, bool lose) {
  if (!lose) return std::make_pair(controller._childIndices.TopIndex, controller._childIndices.BottomIndex);
  const int n = static_cast<int>(controller.parentImages().size());
  // Takes the first wrong pair in index order. With three parents and the right pair 0 and 1, it
  // passes over (0, 0) and (0, 1) and returns (0, 2). With two parents the only pairs are the
  // right one and its reverse, so nothing is found.
  for (int a = 0; a < n; ++a)
    for (int b = 0; b < n; ++b)
      if (a != b && !IsRightPair(controller, a, b)) return std::make_pair(a, b);
  return std::nullopt;
}

bool EmojiMixSolver::Handles(const engine::GameObject& level) const {
  return level.GetComponent<Velmora::GuessEmojiController>() != nullptr;
}

engine::Routine EmojiMixSolver::Play(engine::Handle<engine::GameObject> level, BotFinger& finger, bool loseOnPurpose) {
  // The buttons come in a beat after the level starts.
  for (int i = 0; i < kMaxWaitSteps; ++i) {
    const engine::GameObject* root = level.get();
    if (!root) co_return;
    const HackGuessEmoji* hack = root->GetComponent<HackGuessEmoji>();
    // A level without a HackGuessEmoji has no start to wait for and goes straight on.
    if (!hack || hack->started()) break;
    co_await engine::Seconds(0.1);
  }
  co_await engine::Seconds(0.4);
  engine::GameObject* root = level.get();
  if (!root) co_return;
  auto* controller = root->GetComponent<Velmora::GuessEmojiController>();
  auto pair = EmojiMixPair(*controller, loseOnPurpose);
  if (!pair) {
    engine::Log::Warningf("{}: no wrong pair to lose with; playing to win", root->name());
    // The winning pair always has a value, so pair can be read without a check from here on.
    pair = EmojiMixPair(*controller, false);
  }
  for (int parent : {pair->first, pair->second}) {
    // The controller sits on the level's root, so this check covers the bare controller pointer
    // too. Button and question positions are read anew for each drag, as things may have moved
    // during the last one.
    if (!level) co_return;
    const auto& buttons = controller->parentImages();
    const glm::vec3 from = buttons.at(static_cast<std::size_t>(parent))->transform().position();
    co_await DragFinger(finger, ScreenPoint(from), ScreenPoint(controller->QuestionPoint()), kDragFrames);
    co_await engine::Seconds(0.35);
  }
}

}  // namespace guess
