/*
 * Plays the word trace through the bot's finger. It first finds tiles that spell the answer, then
 * presses the first and slides to each of the others by way of the circle's centre, working in
 * screen points throughout. The level is held by a handle and checked again before each further
 * tile, because it can be destroyed while the routine waits.
 */
#include "guess/word/word_trace_solver.h"

#include <algorithm>

#include "guess/common/screen_point.h"
#include "guess/word/guess_word_mini_game.h"

namespace guess {
namespace {

// Counts from 1, so the starting point is not sent twice and the last move lands exactly on the
// target. With 6 frames the finger goes 1/6, 2/6 and so on up to 6/6.
engine::Routine Slide(BotFinger& finger, glm::vec2 from, glm::vec2 to, int frames) {
  for (int i = 1; i <= frames; ++i) {
    finger.Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
    co_await engine::NextFrame();
  }
}

}  // namespace

// Takes the first unused tile for each letter: in BOOK the second O skips the tile already in the
// path. One letter without a tile empties the whole result, so a caller never gets part of a word.
std::vector<const Letter*> TilesToTrace(const GuessWordMiniGame& game) {
  std::vector<const Letter*> path;
  for (char c : game.WordAnswer) {
    auto tile = std::find_if(game.Letters.begin(), game.Letters.end(), [&](const Letter* t) {
      return t->CharLetter() == c && std::find(path.begin(), path.end(), t) == path.end();
    });
    if (tile == game.Letters.end()) return {};
    path.push_back(*tile);
  }
  return path;
}

bool WordTraceSolver::Handles(const engine::GameObject& level) const {
  return level.GetComponent<GuessWordMiniGame>() != nullptr;
}

engine::Routine WordTraceSolver::Play(engine::Handle<engine::GameObject> level, BotFinger& finger, bool) {
  co_await engine::Seconds(0.5);
  engine::GameObject* root = level.get();
  if (!root) co_return;
  const auto* game = root->GetComponent<GuessWordMiniGame>();
  const std::vector<const Letter*> path = TilesToTrace(*game);
  if (path.empty() || !game->BigCircle) co_return;
  const glm::vec2 middle = ScreenPoint(game->BigCircle->position());
  glm::vec2 at = ScreenPoint(path.front()->transform().position());
  finger.Press(at);
  co_await engine::NextFrame();
  for (std::size_t i = 1; i < path.size(); ++i) {
    if (!level) co_return;
    const glm::vec2 next = ScreenPoint(path[i]->transform().position());
    co_await Slide(finger, at, middle, kStepFrames);
    co_await Slide(finger, middle, next, kStepFrames);
    at = next;
  }
  // Lets the finger rest on the last tile for one more frame before it lifts.
  co_await engine::NextFrame();
  finger.Release(at);
}

}  // namespace guess
