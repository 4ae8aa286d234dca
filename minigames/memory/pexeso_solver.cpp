#include "minigames/memory/pexeso_solver.h"

#include <algorithm>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "minigames/memory/pexeso.h"
#include "minigames/memory/pexeso_card.h"
#include "minigames/memory/pexeso_level_builder.h"

namespace minigames {
namespace {

constexpr int kMostTurns = 400;
constexpr double kLookSeconds = 0.6;  // a turned card shows its face within a quarter of that

// What the bot has seen: a card it watched turn up and the pair it showed.
struct Seen {
  engine::Handle<PexesoCard> card;
  int pair = 0;
};

class Memory {
 public:
  void Saw(PexesoCard& card) {
    if (!Knows(card)) seen_.push_back({card.handle<PexesoCard>(), card.pairID});
  }
  bool Knows(const PexesoCard& card) const {
    return std::any_of(seen_.begin(), seen_.end(), [&](const Seen& s) { return s.card.get() == &card; });
  }
  // Another face-down card in play that showed this pair.
  PexesoCard* Twin(const PexesoCard& card) const {
    for (const Seen& s : seen_)
      if (PexesoCard* other = s.card.get(); other && other != &card && s.pair == card.pairID && !other->Vanishing())
        return other;
    return nullptr;
  }
  // A pair it has seen both halves of and has not taken yet.
  PexesoCard* KnownPair() const {
    for (const Seen& s : seen_)
      if (PexesoCard* card = s.card.get(); card && !card->Vanishing() && Twin(*card)) return card;
    return nullptr;
  }

 private:
  std::vector<Seen> seen_;
};

// The first card, reading the grid left to right and top to bottom, that the
// bot has never seen turned up.
PexesoCard* Unseen(const Pexeso& game, const Memory& memory, const PexesoCard* besides) {
  PexesoCard* pick = nullptr;
  for (PexesoCard* card : game.pexesos) {
    if (card == besides || memory.Knows(*card)) continue;
    const glm::vec3 at = card->transform().position(), best = pick ? pick->transform().position() : at;
    if (!pick || at.y > best.y + 0.01f || (std::abs(at.y - best.y) <= 0.01f && at.x < best.x)) pick = card;
  }
  return pick;
}

// Takes a plain pointer: g++ 12 destroys a temporary inside co_await twice,
// so nothing with a destructor is passed to or built in one.
engine::Routine Turn(BotFinger& finger, PexesoCard* target, Memory& memory) {
  engine::Camera* camera = engine::Camera::main();
  if (!target || !camera) co_return;
  const engine::Handle<PexesoCard> card = target->handle<PexesoCard>();
  co_await TapFinger(finger, glm::vec2(camera->WorldToScreenPoint(card->transform().position())));
  // Look until the face shows. A tap a popup swallowed turns nothing: the
  // bot gives up on it and chooses again.
  const double giveUpAt = engine::World::Current().time().unscaledTime() + kLookSeconds;
  engine::WaitAwaiter faceShows = engine::Until([card, giveUpAt] {
    return !card || card->ShowsFace() || engine::World::Current().time().unscaledTime() > giveUpAt;
  });
  co_await faceShows;
  if (card && card->ShowsFace()) memory.Saw(*card);
}
}  // namespace

bool PexesoSolver::Handles(const engine::GameObject& level) const { return FindPexeso(level) != nullptr; }

engine::Routine PexesoSolver::Play(engine::Handle<engine::GameObject> level, BotFinger& finger,
                                   bool /*loseOnPurpose*/) {
  co_await engine::Seconds(0.5);
  Memory memory;
  for (int turn = 0; turn < kMostTurns && level; ++turn) {
    const Pexeso* game = FindPexeso(*level);
    if (!game || game->Won() || game->pexesos.empty()) co_return;
    // Both cards of the last turn go back (or away) before the next.
    engine::WaitAwaiter cardsStill = engine::Until([level] {
      const Pexeso* g = level ? FindPexeso(*level) : nullptr;
      return !g || (g->flippedCards.empty() &&
                    std::all_of(g->pexesos.begin(), g->pexesos.end(), [](const PexesoCard* c) { return c->AtRest(); }));
    });
    co_await cardsStill;
    if (!level || !(game = FindPexeso(*level)) || game->pexesos.empty()) co_return;
    PexesoCard* first = memory.KnownPair();
    if (!first) first = Unseen(*game, memory, nullptr);
    if (!first) co_return;
    const engine::Handle<PexesoCard> firstCard = first->handle<PexesoCard>();
    co_await Turn(finger, first, memory);
    if (!firstCard || !firstCard->flipped) continue;
    PexesoCard* second = memory.Twin(*firstCard);
    if (!second && level && (game = FindPexeso(*level))) second = Unseen(*game, memory, firstCard.get());
    if (!second) continue;
    co_await Turn(finger, second, memory);
  }
}

}  // namespace minigames
