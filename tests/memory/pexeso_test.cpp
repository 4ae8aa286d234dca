// Pairs: the grid's layout, at most two cards up, a match judged a frame
// after the second card turns, the win before the vanish ends, the stored
// layout index, and the bot clearing every shipped layout.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/content/content_error.h"
#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "minigames/memory/pexeso.h"
#include "minigames/memory/pexeso_card.h"
#include "minigames/memory/pexeso_level_builder.h"
#include "minigames/memory/pexeso_solver.h"
#include "tests/minigames/minigame_world.h"

namespace minigames_test {
namespace {

using minigames::Pexeso;
using minigames::PexesoCard;

nlohmann::json Record(nlohmann::json levels) { return {{"builder", "pexeso"}, {"levels", std::move(levels)}}; }

class PairsBoard : public MiniGameWorld {
 protected:
  // A level of the given layouts, at the stored index, without art.
  Pexeso& Build(nlohmann::json levels, int stored = 0) {
    engine::Prefs::SetInt(minigames::kPexesoKey, stored);
    const nlohmann::json record = Record(std::move(levels));
    level = world.Instantiate([&](engine::Transform* p) { return minigames::BuildPexesoLevel(record, p); });
    Frame();
    return *minigames::FindPexeso(*level);
  }
  Pexeso& game() const { return *minigames::FindPexeso(*level); }
  void Tap(const PexesoCard& card) {
    const glm::vec3 at = card.transform().position();
    Press(at);
    Release(at);
  }
  engine::GameObject* level = nullptr;
};

struct GridCase {
  int rows, columns;
  std::size_t cards;
  float right, top;  // the outermost card centres: x of the last column, y of the top row
  bool odd;
};

class GridLayouts : public PairsBoard, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridLayouts, CardsAreCentredColumnByColumnOrOddMakesNone) {
  const GridCase& c = GetParam();
  engine::LogCapture log;
  Pexeso& pexeso = Build({{4, 4}});
  for (PexesoCard* card : pexeso.pexesos) world.DestroyImmediate(&card->gameObject());
  pexeso.pexesos.clear();
  pexeso.largestCell = 2.5f;  // cells of 2.5 whatever the grid
  log.Clear();
  pexeso.SpawnPexeso(c.rows, c.columns);
  ASSERT_EQ(pexeso.pexesos.size(), c.cards);
  EXPECT_EQ(log.Count("NEPARNE"), c.odd ? 1 : 0);
  if (c.odd) return;
  float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
  std::vector<int> perPair(c.cards / 2, 0);
  for (const PexesoCard* card : pexeso.pexesos) {
    const glm::vec3 at = card->transform().localPosition();
    left = std::min(left, at.x), right = std::max(right, at.x);
    bottom = std::min(bottom, at.y), top = std::max(top, at.y);
    ++perPair[static_cast<std::size_t>(card->pairID)];
  }
  EXPECT_FLOAT_EQ(right, c.right);
  EXPECT_FLOAT_EQ(left, -c.right);
  EXPECT_FLOAT_EQ(top, c.top);
  EXPECT_FLOAT_EQ(bottom, -c.top);
  EXPECT_TRUE(std::all_of(perPair.begin(), perPair.end(), [](int n) { return n == 2; }));
}

INSTANTIATE_TEST_SUITE_P(Pairs, GridLayouts,
                         ::testing::Values(GridCase{2, 3, 6, 2.5f, 1.25f, false},  // three columns of two
                                           GridCase{2, 2, 4, 1.25f, 1.25f, false},
                                           GridCase{4, 4, 16, 3.75f, 3.75f, false}, GridCase{3, 3, 0, 0, 0, true},
                                           GridCase{1, 3, 0, 0, 0, true}));

TEST_F(PairsBoard, AThirdCardWaitsUntilOneOfTwoHasTurnedBack) {
  Build({{2, 3}});
  // Three cards of three different pairs.
  std::vector<PexesoCard*> strangers;
  for (PexesoCard* c : game().pexesos)
    if (std::none_of(strangers.begin(), strangers.end(), [c](const PexesoCard* s) { return s->pairID == c->pairID; }))
      strangers.push_back(c);
  ASSERT_EQ(strangers.size(), 3u);
  Tap(*strangers[0]);
  Tap(*strangers[1]);
  Tap(*strangers[2]);
  EXPECT_FALSE(strangers[2]->flipped);
  EXPECT_EQ(game().flippedCards.size(), 2u);
  Frames(60);  // a second of real time: both turn back
  EXPECT_FALSE(strangers[0]->flipped);
  EXPECT_TRUE(game().flippedCards.empty());
  Tap(*strangers[2]);
  EXPECT_TRUE(strangers[2]->flipped);
}

TEST_F(PairsBoard, AFaceUpCardIgnoresASecondPress) {
  Build({{2, 3}});
  PexesoCard& card = *game().pexesos[0];
  Tap(card);
  Tap(card);
  EXPECT_EQ(game().flippedCards.size(), 1u);
}

TEST_F(PairsBoard, AMatchIsJudgedAFrameLaterAndWinsBeforeTheVanishEnds) {
  Build({{1, 2}});
  std::vector<PexesoCard*> cards = game().pexesos;
  const engine::Handle<PexesoCard> first = cards[0]->handle<PexesoCard>();
  Tap(*cards[0]);
  world.input().PointerPress(Screen(cards[1]->transform().position()));
  Frame();  // the second card turns on this frame
  EXPECT_EQ(game().flippedCards.size(), 2u);
  EXPECT_EQ(flow->wins, 0);
  world.input().PointerRelease(Screen(cards[1]->transform().position()));
  Frame();  // and its pair is judged on the next
  EXPECT_TRUE(game().flippedCards.empty());
  EXPECT_TRUE(game().pexesos.empty());
  EXPECT_EQ(flow->wins, 1);
  EXPECT_EQ(engine::Prefs::GetInt(minigames::kPexesoKey), 0);  // one layout: the cycle wraps
  Frames(70);  // past the second its flip-back would have taken: still up, vanishing
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->flipped);
  Frames(15);  // 1.3 s after the match
  EXPECT_FALSE(first);
  EXPECT_EQ(flow->wins, 1);
}

TEST_F(PairsBoard, TheFlipBackRunsOnRealTimeWhenTheGameIsSlowed) {
  Build({{2, 3}});
  world.time().SetTimeScale(0.1);
  PexesoCard& card = *game().pexesos[0];
  Tap(card);
  Frames(62);  // a second of real time, a tenth of one in the game
  EXPECT_FALSE(card.flipped);
  Frames(20);  // and the turn back
  EXPECT_FALSE(card.ShowsFace());
}

TEST_F(PairsBoard, PressesAreIgnoredWhileAnotherSubLevelIsCurrent) {
  Build({{2, 3}});
  flow->current = world.CreateObject("Other");
  Tap(*game().pexesos[0]);
  EXPECT_TRUE(game().flippedCards.empty());
}

struct StoredIndex {
  int stored, played, next;
  int logLines;
};

class PairsCycle : public PairsBoard, public ::testing::WithParamInterface<StoredIndex> {};

TEST_P(PairsCycle, AStoredIndexOutsideTheListIsClampedWithOneLine) {
  const StoredIndex& c = GetParam();
  engine::LogCapture log;
  Build({{1, 2}, {2, 2}, {2, 3}, {2, 4}}, c.stored);
  EXPECT_EQ(game().levelIndex, c.played);
  EXPECT_EQ(log.Count(minigames::kPexesoKey), c.logLines);
  minigames::PexesoSolver solver;
  PlaySolver(solver, *level, false, 60 * 60);
  EXPECT_EQ(flow->wins, 1);
  EXPECT_EQ(engine::Prefs::GetInt(minigames::kPexesoKey), c.next);
}

INSTANTIATE_TEST_SUITE_P(Pairs, PairsCycle,
                         ::testing::Values(StoredIndex{1, 1, 2, 0}, StoredIndex{3, 3, 0, 0}, StoredIndex{9, 3, 0, 1},
                                           StoredIndex{-4, 0, 1, 1}));

TEST(PexesoRecord, RefusesALayoutThatCannotBeWon) {
  for (const nlohmann::json& levels : {nlohmann::json{{2, 2}, {3, 3}}, nlohmann::json{{2, 2}, {2, 5}}}) {
    try {
      minigames::ReadPexesoLayouts(Record(levels));
      ADD_FAILURE() << "accepted " << levels.dump();
    } catch (const engine::ContentError& e) {
      EXPECT_EQ(e.field(), "levels[1]");
    }
  }
}

class ShippedPairs : public PairsBoard {};

// A finger that counts its presses.
class CountedFinger : public QueuedFinger {
 public:
  void Press(glm::vec2 at) override {
    ++presses;
    QueuedFinger::Press(at);
  }
  int presses = 0;
};

TEST_F(ShippedPairs, TheBotTurnsEachCardAtMostTwiceForItRemembersWhatItSaw) {
  // Once to find its face, once to take its pair: a bot that forgot would
  // turn cards again and again on the largest grid.
  Build({{4, 4}});
  const int cards = static_cast<int>(game().pexesos.size());
  minigames::PexesoSolver solver;
  CountedFinger finger;
  const engine::RoutineId id = world.StartAsync(solver.Play(level->handle(), finger, false), "solver");
  for (int frame = 0; frame < 60 * 120 && !flow->over; ++frame) {
    finger.Feed(world.input());
    Frame();
  }
  world.routines().Stop(id);
  EXPECT_EQ(flow->wins, 1);
  EXPECT_LE(finger.presses, 2 * cards);
  EXPECT_GE(finger.presses, cards);
}

TEST_F(ShippedPairs, TheBotClearsEveryLayout) {
  const nlohmann::json record = engine::LoadJsonFile(ContentDir() / "levels/templates/pexeso.json");
  const int count = static_cast<int>(record.at("levels").size());
  ASSERT_GE(count, 4);
  minigames::PexesoSolver solver;
  for (int i = 0; i < count; ++i) {
    SCOPED_TRACE(i);
    flow = std::make_unique<CountingFlow>();
    Build(record.at("levels"), i);
    ASSERT_TRUE(solver.Handles(*level));
    PlaySolver(solver, *level, false, 60 * 120);
    EXPECT_EQ(flow->wins, 1);
    EXPECT_EQ(engine::Prefs::GetInt(minigames::kPexesoKey), (i + 1) % count);
    world.DestroyImmediate(level);
    Frame();
  }
}

}  // namespace
}  // namespace minigames_test
