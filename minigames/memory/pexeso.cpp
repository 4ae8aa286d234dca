/*
 * Runs the pairs game: Start deals a shuffled grid of cards, and Update watches flippedCards for
 * two cards to compare. A matching pair leaves pexesos at once and then vanishes in its own time,
 * so pexesos holds the cards still to be found, and the game is won when it becomes empty. Two
 * cards that differ are left as they are here.
 */
#include "minigames/memory/pexeso.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/random/random.h"
#include "game/seam/level_result.h"
#include "minigames/common/level_cycle.h"
#include "minigames/memory/pexeso_card.h"

namespace minigames {
namespace {

constexpr double kVanishSeconds = 1.3;

}  // namespace

void Pexeso::Awake() {
  // Room for both cards up front: turning cards never allocates mid-game.
  flippedCards.reserve(3);
}

void Pexeso::Start() {
  if (levels.empty()) {
    engine::Log::Errorf("{}: the pairs game has no layouts", gameObject().name());
    return;
  }
  levelIndex = ClampedLevelIndex(kPexesoKey, static_cast<int>(levels.size()));
  const PexesoLayout& layout = levels[static_cast<std::size_t>(levelIndex)];
  SpawnPexeso(layout.rows, layout.columns);
}

void Pexeso::SpawnPexeso(int rows, int columns) {
  const int count = rows * columns;
  if (count % 2 != 0) {
    engine::Log::Error("NEPARNE");
    return;
  }
  // Each pair takes its own entry of sprites, so 3 rows of 4 make 12 cards and need 6 sprites.
  if (static_cast<int>(sprites.size()) < count / 2) {
    engine::Log::Errorf("{}: {} cards need {} faces, the game has {}", gameObject().name(), count, count / 2,
                        sprites.size());
    return;
  }
  if (!cardTemplate) return;
  _cell = CellFor(rows, columns);
  pexesos.reserve(static_cast<std::size_t>(count));
  for (int pair = 0; pair < count / 2; ++pair) {
    for (int twin = 0; twin < 2; ++twin) {
      PexesoCard* card = cardTemplate(transform(), sprites[static_cast<std::size_t>(pair)], _cell);
      card->trueIdentity = sprites[static_cast<std::size_t>(pair)];
      card->pairID = pair;
      card->game = this;
      pexesos.push_back(card);
    }
  }
  shufflePexesos();
  // Column by column from the bottom left, the grid centred on the board.
  const glm::vec2 size = GetSize(*pexesos.front());
  // For cards 2 units wide, 4 columns put the centres at x = -3, -1, 1 and 3. The first card's
  // size serves for all, as they are made for the same _cell.
  const float w = size.x, h = size.y;
  std::size_t next = 0;
  for (int c = 0; c < columns; ++c)
    for (int r = 0; r < rows; ++r)
      pexesos[next++]->transform().SetLocalPosition(
          {w / 2 - w * static_cast<float>(columns) / 2 + w * static_cast<float>(c),
           h / 2 - h * static_cast<float>(rows) / 2 + h * static_cast<float>(r), 0});
}

// Every position swaps with one drawn from the whole list, as the game always
// has; the deal it makes is the one players know.
void Pexeso::shufflePexesos() {
  const int count = static_cast<int>(pexesos.size());
  for (int p = 0; p < count; ++p)
    std::swap(pexesos[static_cast<std::size_t>(p)], pexesos[static_cast<std::size_t>(engine::Random::Range(0, count))]);
}

glm::vec2 Pexeso::GetSize(const PexesoCard& tile) const {
  if (tile.sr && tile.sr->sprite) return tile.sr->sprite->worldSize();
  return {_cell, _cell};
}

// The tightest of three limits wins: on a 10 by 10 board with largestCell 3, 2 rows of 4 columns
// give min(3, 2.5, 5) = 2.5.
float Pexeso::CellFor(int rows, int columns) const {
  return std::min({largestCell, boardArea.x / static_cast<float>(columns), boardArea.y / static_cast<float>(rows)});
}

void Pexeso::Update() {
  if (flippedCards.size() != 2) return;
  PexesoCard* first = flippedCards[0];
  PexesoCard* second = flippedCards[1];
  // The second face shows for a frame before its pair is judged.
  if (second->turnedOnFrame() >= world().time().frameCount()) return;
  if (first->pairID == second->pairID) ResolvePair();
}

void Pexeso::ResolvePair() {
  for (PexesoCard* card : flippedCards) {
    card->StopAllRoutines();  // no turning back
    // Started on the game, not on the card, so stopping the card's routines does not stop it.
    StartRoutine(Vanish(card->handle<PexesoCard>()));
    // This removes from pexesos while the loop walks flippedCards, so the loop stays valid; the
    // win comes with the last card, before it has finished vanishing.
    std::erase(pexesos, card);
    if (pexesos.empty()) Win();
  }
  flippedCards.clear();
}

engine::Routine Pexeso::Vanish(engine::Handle<PexesoCard> card) {
  card->StartVanishing();
  if (PairFx) PairFx(card->transform().position());
  co_await engine::RealSeconds(kVanishSeconds);
  // The card may have been destroyed during the wait, so the handle is tested first.
  if (card) world().Destroy(&card->gameObject());
}

void Pexeso::Win() {
  if (_won) return;
  _won = true;
  AdvanceLevelCycle(kPexesoKey, levelIndex, static_cast<int>(levels.size()));
  LevelResult::ReportWin();
}

}  // namespace minigames
