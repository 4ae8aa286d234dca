/*
 * Mirrors the game's selection on screen without changing it. Start sizes the trail, hooks the
 * right and wrong word events and shows the empty slots; after that LateUpdate polls the picked
 * tiles, refreshing the text when their number changes and the trail on each frame of tracing.
 */
#include "guess/word/word_trace_view.h"

#include "engine/core/world.h"
#include "game/utilities/helper.h"
#include "guess/common/guess_feedback.h"
#include "guess/word/guess_word_mini_game.h"

namespace guess {
namespace {
constexpr glm::vec3 kBadgeAt{3.1f, 0, 0};
}

// An empty pick with length 3 gives "_ _ _". Letters beyond length are dropped.
std::string WordTraceView::Slots(const std::string& picked, std::size_t length) {
  std::string out;
  for (std::size_t i = 0; i < length; ++i) {
    if (i) out.push_back(' ');
    out.push_back(i < picked.size() ? picked[i] : '_');
  }
  return out;
}

void WordTraceView::Start() {
  if (!game) return;
  picked_.reserve(game->WordAnswer.size());
  // Room for the longest trail up front: tracing never grows the line's storage.
  if (trail) {
    trail->SetPositionCount(static_cast<int>(game->WordAnswer.size()) + 1);
    trail->SetPositionCount(0);
  }
  game->wrongWord.Add([this] {
    if (board) feedback::Shake(*board);
    if (spelled) feedback::PopBadge(spelled->transform(), kBadgeAt, false, 1.1f, 0.9f);
  });
  game->rightWord.Add([this] {
    if (spelled) feedback::PopBadge(spelled->transform(), kBadgeAt, true, 1.1f);
  });
  // shownCount_ starts at the largest size_t, which no selection matches, so this first call
  // writes the slots even with nothing picked.
  ShowSpelled();
}

// The number of picks is the sign of change, so the text is rebuilt on a pick or a clear, not on
// every frame.
void WordTraceView::ShowSpelled() {
  const auto& word = game->guessingWord();
  if (word.size() == shownCount_) return;
  shownCount_ = word.size();
  picked_.clear();
  for (const Letter* tile : word) picked_.push_back(tile->CharLetter());
  if (spelled) spelled->text = Slots(picked_, game->WordAnswer.size());
}

void WordTraceView::LateUpdate() {
  if (!game) return;
  ShowSpelled();
  if (!trail) return;
  const auto& word = game->guessingWord();
  const bool tracing = game->playing() && !word.empty();
  // One point for each tile plus one for the finger: two picked tiles make three points. Zero
  // hides the line as soon as the tracing ends.
  const int count = tracing ? static_cast<int>(word.size()) + 1 : 0;
  if (trail->positionCount() != count) trail->SetPositionCount(count);
  if (!tracing) return;
  for (std::size_t i = 0; i < word.size(); ++i) {
    glm::vec3 at = word[i]->transform().position();
    at.z = 0;
    trail->SetPosition(static_cast<int>(i), at);
  }
  glm::vec3 finger = Helper::GetWorldPositionOnPlane(world().input().mousePosition(), 0);
  finger.z = 0;
  trail->SetPosition(count - 1, finger);
}

}  // namespace guess
