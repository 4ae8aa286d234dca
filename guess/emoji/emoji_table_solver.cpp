/*
 * Plays the table mix for the bot by dragging real lines. Play waits until the buttons are in,
 * asks PairToPlay for two parents, then drags from each to the question, so the controller judges
 * the result as it would a player's.
 */
#include "guess/emoji/emoji_table_solver.h"

#include <utility>

#include "engine/core/log.h"
#include "guess/common/screen_point.h"
#include "guess/emoji/guess_emoji_old_controller.h"
#include "guess/emoji/hack_guess_emoji.h"

namespace guess {
namespace {

constexpr int kMaxWaitSteps = 40;

// Takes the first ordered pair of different parents whose IsRightPair result suits the goal. With
// right pair {0, 1}, winning gives {0, 1} and losing with three parents gives {0, 2}.
std::pair<int, int> PairToPlay(const Velmora::GuessEmojiOldController& c, bool lose) {
  const int n = static_cast<int>(c.parentImages().size());
  for (int a = 0; a < n; ++a)
    for (int b = 0; b < n; ++b)
      if (a != b && Velmora::GuessEmojiOldController::IsRightPair({a, b}, c._parentsIndies) != lose) return {a, b};
  return {0, n > 1 ? 1 : 0};
}

}  // namespace

bool EmojiTableSolver::Handles(const engine::GameObject& level) const {
  return level.GetComponent<Velmora::GuessEmojiOldController>() != nullptr;
}

engine::Routine EmojiTableSolver::Play(engine::Handle<engine::GameObject> level, BotFinger& finger,
                                       bool loseOnPurpose) {
  // Gives up waiting after 40 steps of 0.1 s, about 4 s.
  for (int i = 0; i < kMaxWaitSteps; ++i) {
    const engine::GameObject* root = level.get();
    if (!root) co_return;
    const HackGuessEmoji* hack = root->GetComponent<HackGuessEmoji>();
    if (!hack || hack->started()) break;
    co_await engine::Seconds(0.1);
  }
  // Outlasts the 0.3 s scale tween in StartHack, so button positions have settled.
  co_await engine::Seconds(0.4);
  engine::GameObject* root = level.get();
  if (!root) co_return;
  auto* controller = root->GetComponent<Velmora::GuessEmojiOldController>();
  const auto [first, second] = PairToPlay(*controller, loseOnPurpose);
  for (int parent : {first, second}) {
    // The level can go away during either wait below, and controller is a raw pointer into it.
    if (!level) co_return;
    const glm::vec3 from = controller->parentImages().at(static_cast<std::size_t>(parent))->transform().position();
    co_await DragFinger(finger, ScreenPoint(from), ScreenPoint(controller->QuestionPoint()), kDragFrames);
    co_await engine::Seconds(0.35);
  }
}

}  // namespace guess
