// The word trace: where the tiles lie, how sliding picks and drops letters,
// what a release decides, and the bot on every shipped word.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/content/content_error.h"
#include "guess/word/guess_word_mini_game.h"
#include "guess/word/word_trace_builder.h"
#include "guess/word/word_trace_solver.h"
#include "guess/word/word_trace_view.h"
#include "tests/guess/guess_fixture.h"

namespace guess_test {
namespace {

// Builds a level for one word, slides the pointer over its tiles and compares the picked letters,
// the used flags and the recorded wins. Tiles turns a spelling into tiles, Slide presses the first
// and moves over the rest, and Picked reads the trace back in order. The tests then release,
// because that is when the word is judged. Game looks the component up in the current level on
// each call, so the helpers follow whichever level was loaded last.
class WordTraceTest : public GuessWorld {
 protected:
  GuessWordMiniGame& Load(const std::string& word) {
    GuessWorld::Load([&](engine::Transform* parent) {
      return guess::BuildWordTraceLevel(guess::WordTraceRecord{word, "🐱"}, parent);
    });
    return Game();
  }
  GuessWordMiniGame& Game() const { return level->RequireComponent<GuessWordMiniGame>(); }

  // The tiles spelling `letters` in order, each tile used once.
  std::vector<Letter*> Tiles(const std::string& letters) const {
    std::vector<Letter*> tiles;
    // Tiles are told apart by pointer, not by letter. For PIZZA the first Z takes one tile; the
    // second Z finds that tile already listed and goes on to the other one.
    for (char c : letters)
      for (Letter* t : Game().Letters)
        if (t->CharLetter() == c && std::find(tiles.begin(), tiles.end(), t) == tiles.end()) {
          tiles.push_back(t);
          break;
        }
    // A failed expectation does not stop the test, so the list may come back short. Callers that
    // index into it rely on every letter being in the word.
    EXPECT_EQ(tiles.size(), letters.size());
    return tiles;
  }
  static glm::vec3 At(const Letter* t) { return t->transform().position(); }

  // Presses the first tile and slides onto each next one, without lifting.
  void Slide(const std::vector<Letter*>& tiles) {
    // Needs at least one tile, since front on an empty vector is undefined.
    Press(At(tiles.front()));
    for (std::size_t i = 1; i < tiles.size(); ++i) MoveTo(At(tiles[i]));
  }
  std::string Picked() const {
    std::string out;
    for (const Letter* t : Game().guessingWord()) out.push_back(t->CharLetter());
    return out;
  }
  int UsedTiles() const {
    int n = 0;
    for (const Letter* t : Game().Letters) n += t->_used ? 1 : 0;
    return n;
  }
};

struct CircleCase {
  const char* word;
  std::vector<float> degrees;
};

class TileCircle : public WordTraceTest, public ::testing::WithParamInterface<CircleCase> {};

TEST_P(TileCircle, StartsAtZeroAndRunsCounterClockwise) {
  GuessWordMiniGame& game = Load(GetParam().word);
  ASSERT_EQ(game.Letters.size(), GetParam().degrees.size());
  for (std::size_t i = 0; i < game.Letters.size(); ++i) {
    // Tile i of n lies at i * 360 / n degrees. For FROG, tile 1 is at 90 degrees, which puts it at
    // x = 0, y = Radius.
    const float a = GetParam().degrees[i] * std::numbers::pi_v<float> / 180.f;
    const glm::vec3 local = game.Letters[i]->transform().localPosition();
    EXPECT_NEAR(local.x, game.Radius * std::cos(a), 1e-4f) << i;
    EXPECT_NEAR(local.y, game.Radius * std::sin(a), 1e-4f) << i;
    // The tiles follow the shuffled order, so the angle says nothing about a letter's place in the
    // word.
    EXPECT_EQ(game.Letters[i]->CharLetter(), game.shuffled()[i]);
  }
  // Sorting both strings shows that the shuffle only reorders: BANANA must keep its three A's and
  // two N's.
  std::string sorted = game.shuffled(), word = GetParam().word;
  std::sort(sorted.begin(), sorted.end());
  std::sort(word.begin(), word.end());
  EXPECT_EQ(sorted, word);
}

INSTANTIATE_TEST_SUITE_P(WordTrace, TileCircle,
                         ::testing::Values(CircleCase{"FROG", {0, 90, 180, 270}}, CircleCase{"CAT", {0, 120, 240}},
                                           CircleCase{"BANANA", {0, 60, 120, 180, 240, 300}}));

struct TraceCase {
  const char* name;
  const char* word;
  const char* traced;  // the letters slid over, in order
  bool wins;
};

class TraceRelease : public WordTraceTest, public ::testing::WithParamInterface<TraceCase> {};

TEST_P(TraceRelease, WinsOnTheWordAndOtherwiseOnlyClears) {
  const TraceCase& c = GetParam();
  Load(c.word);
  const auto tiles = Tiles(c.traced);
  Slide(tiles);
  // Read before the release, because releasing a wrong word empties the trace.
  EXPECT_EQ(Picked(), c.traced);
  Release(At(tiles.back()));
  EXPECT_EQ(flow->wins, c.wins ? 1 : 0);
  EXPECT_EQ(flow->losses, 0);  // a wrong word is never a loss
  if (!c.wins) {
    EXPECT_TRUE(Game().guessingWord().empty());
    EXPECT_EQ(UsedTiles(), 0);
    for (const Letter* t : Game().Letters) EXPECT_EQ(t->_renderer->color.g, 1.f);
  }
}

// GORF uses the same four tiles as FROG, so only the order can make it fail. FRO is right as far
// as it goes, so only its length can. PIZZA has two Z tiles, and sliding over both must count as
// the word.
INSTANTIATE_TEST_SUITE_P(WordTrace, TraceRelease,
                         ::testing::Values(TraceCase{"RightWord", "FROG", "FROG", true},
                                           TraceCase{"DoubledLetter", "PIZZA", "PIZZA", true},
                                           TraceCase{"RightLettersWrongOrder", "FROG", "GORF", false},
                                           TraceCase{"PartOfTheWord", "FROG", "FRO", false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(WordTraceTest, SlidingBackOntoTheTileBeforeTheLastDropsTheLast) {
  Load("FROG");
  const auto tiles = Tiles("FROG");
  Slide({tiles[0], tiles[1], tiles[2]});
  // The trace is F, R, O and the finger returns to R, the tile before the last, so O is dropped
  // and its tile is free again.
  MoveTo(At(tiles[1]));
  EXPECT_EQ(Picked(), "FR");
  EXPECT_FALSE(tiles[2]->_used);
  EXPECT_EQ(tiles[2]->_renderer->color.b, 1.f);  // white again
  // An older tile changes nothing.
  MoveTo(At(tiles[3]));
  // The trace is now F, R, G. F is two places before the last, so touching it neither adds a
  // letter nor takes one back.
  MoveTo(At(tiles[0]));
  EXPECT_EQ(Picked(), "FRG");
}

TEST_F(WordTraceTest, RestingOnTheLastTileKeepsIt) {
  Load("PIZZA");
  const auto tiles = Tiles("PIZ");
  Slide(tiles);
  // Repeated contact with the same Z must not count as the second Z of PIZZA, nor as a step back.
  for (int i = 0; i < 10; ++i) MoveTo(At(tiles.back()));
  EXPECT_EQ(Picked(), "PIZ");
}

TEST_F(WordTraceTest, APressOffTheTilesTracesNothing) {
  Load("FROG");
  const auto tiles = Tiles("FROG");
  // The moves that follow cross the tiles in the right order, so the place of the press is the
  // only reason for the trace to stay empty.
  Press(Game().BigCircle->position());
  for (const Letter* t : tiles) MoveTo(At(t));
  EXPECT_TRUE(Game().guessingWord().empty());
  Release(At(tiles.back()));
  EXPECT_EQ(flow->wins, 0);
}

// The second argument is the word's length: two letters of three leave one gap, and a single space
// separates the places.
TEST(WordTraceSlots, ShowThePickedLettersThenTheGaps) {
  EXPECT_EQ(guess::WordTraceView::Slots("", 3), "_ _ _");
  EXPECT_EQ(guess::WordTraceView::Slots("CA", 3), "C A _");
  EXPECT_EQ(guess::WordTraceView::Slots("CAT", 3), "C A T");
}

TEST(WordTraceRecord, RefusesWordsThatCannotBeTraced) {
  // In turn: two letters, eight letters, lower case, no word and no clue. Each must throw by
  // itself, so both keys are required.
  for (const char* bad : {R"({"word": "AB", "clue": "x"})", R"({"word": "ABCDEFGH", "clue": "x"})",
                          R"({"word": "cat", "clue": "x"})", R"({"clue": "x"})", R"({"word": "CAT"})"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(guess::ReadWordTrace(nlohmann::json::parse(bad)), engine::ContentError);
  }
}

TEST_F(WordTraceTest, TheBotSpellsEveryShippedWord) {
  const auto shipped = ShippedTemplates(guess::kWordTraceBuilderName);
  ASSERT_GE(shipped.size(), 12u);
  bool doubled = false;
  guess::WordTraceSolver solver;
  for (const auto& [file, record] : shipped) {
    SCOPED_TRACE(file);
    const std::string word = record.at("word");
    // Compares neighbours only, starting at 1 so that i - 1 is valid. PIZZA counts as doubled;
    // BANANA does not, though its letters repeat.
    for (std::size_t i = 1; i < word.size(); ++i) doubled |= word[i] == word[i - 1];
    flow = std::make_unique<RecordingFlow>();  // a fresh flow for the next level
    GuessWorld::Load([&](engine::Transform* parent) { return guess::BuildWordTraceLevel(record, parent); });
    Solve(solver, /*lose=*/false);
    EXPECT_EQ(flow->wins, 1);
  }
  EXPECT_TRUE(doubled) << "the words should include one with a doubled letter";
}

}  // namespace
}  // namespace guess_test
