// The table-driven emoji mix: the table's picture for each pair, the
// author's pair deciding, and the bot on every shipped level.
#include <gtest/gtest.h>

#include "engine/content/content_error.h"
#include "guess/emoji/emoji_table_builder.h"
#include "guess/emoji/emoji_table_solver.h"
#include "guess/emoji/guess_emoji_old_controller.h"
#include "tests/guess/guess_fixture.h"

namespace guess_test {
namespace {

using Velmora::GuessEmojiOldController;
using Velmora::State;

// Parents A B C; the right pair is A and B. The pair B C has no picture.
guess::EmojiTableRecord Table() { return {{"A", "B", "C"}, {0, 1}, {{0, 1, "AB"}, {0, 2, "AC"}}}; }

// `first` and `second` index A, B and C in the order they are connected. `shows` is looked up by
// the pair, while `wins` depends on the right pair alone, so a wrong pair may still have a
// picture.
struct PairCase {
  const char* name;
  int first, second;
  const char* shows;  // the question's picture after both lines ("" none)
  bool wins;
};

class EmojiTable : public GuessWorld, public ::testing::WithParamInterface<PairCase> {
 protected:
  GuessEmojiOldController& Load() {
    GuessWorld::Load([](engine::Transform* parent) { return guess::BuildEmojiTableLevel(Table(), parent); });
    Frames(70);
    return level->RequireComponent<GuessEmojiOldController>();
  }
  void Connect(GuessEmojiOldController& c, int parent) {
    Drag(c.parentImages().at(static_cast<std::size_t>(parent))->transform().position(), c.QuestionPoint());
  }
};

TEST_P(EmojiTable, ShowsThePairsPictureAndDecides) {
  const PairCase& c = GetParam();
  GuessEmojiOldController& controller = Load();
  // The target shows the right pair's picture from the start, before any line is drawn.
  EXPECT_EQ(controller._child->sprite->name, "AB");
  Connect(controller, c.first);
  // Indexing the literal turns the parent's number into its one-letter name: 2 gives "C".
  EXPECT_EQ(controller._question->sprite->name, std::string(1, "ABC"[c.first]));  // one parent shows whole
  Connect(controller, c.second);
  // The sprite is null when the table has no entry for the pair, as with B and C, and that case is
  // compared as an empty name.
  const auto& shown = controller._question->sprite;
  EXPECT_EQ(shown ? shown->name : "", c.shows);
  EXPECT_EQ(controller.gameState(), c.wins ? State::Win : State::Lose);
  EXPECT_EQ(flow->wins, c.wins ? 1 : 0);
  EXPECT_EQ(flow->losses, c.wins ? 0 : 1);
}

// Order plays no part in the lookup: 2 then 0 finds the entry stored as {0, 2}, and 1 then 0 wins
// just as 0 then 1 does.
INSTANTIATE_TEST_SUITE_P(EmojiTable, EmojiTable,
                         ::testing::Values(PairCase{"RightPair", 0, 1, "AB", true},
                                           PairCase{"RightPairOtherOrder", 1, 0, "AB", true},
                                           PairCase{"WrongPairWithPicture", 2, 0, "AC", false},
                                           PairCase{"WrongPairWithoutPicture", 1, 2, "", false}),
                         [](const auto& param) { return std::string(param.param.name); });

// The loops try all nine pairs from three parents, {1, 1} included, because matching the repeated
// index must not count as a win. The check at {0, 0} covers the other side: one right parent given
// twice does not stand for both.
TEST(EmojiTableRule, ARepeatedRightIndexCanNeverBeWon) {
  const std::vector<int> repeated = {1, 1};
  for (int a = 0; a < 3; ++a)
    for (int b = 0; b < 3; ++b) EXPECT_FALSE(GuessEmojiOldController::IsRightPair({a, b}, repeated)) << a << b;
  EXPECT_TRUE(GuessEmojiOldController::IsRightPair({2, 0}, {0, 2}));
  EXPECT_FALSE(GuessEmojiOldController::IsRightPair({0, 0}, {0, 2}));
  // So such a record is refused before it ships.
  EXPECT_THROW(
      guess::ReadEmojiTable(nlohmann::json::parse(R"({"parents": ["A", "B"], "right": [1, 1], "children": []})")),
      engine::ContentError);
  // Two parents allow the indices 0 and 1, so a picture for the pair 0 and 5 points outside the
  // list and the record is refused.
  EXPECT_THROW(guess::ReadEmojiTable(nlohmann::json::parse(
                   R"({"parents": ["A", "B"], "right": [0, 1], "children": [{"pair": [0, 5], "child": "x"}]})")),
               engine::ContentError);
}

class EmojiTableShipped : public GuessWorld {};

TEST_F(EmojiTableShipped, TheBotWinsAndLosesEveryLevelAndEveryPairHasItsPicture) {
  const auto shipped = ShippedTemplates(guess::kEmojiTableBuilderName);
  ASSERT_GE(shipped.size(), 6u);
  guess::EmojiTableSolver solver;
  for (const auto& [file, record] : shipped) {
    const guess::EmojiTableRecord table = guess::ReadEmojiTable(record);
    const int n = static_cast<int>(table.parents.size());
    // n parents form n * (n - 1) / 2 pairs when order does not count, so 3 parents need 3 pictures
    // and 4 need 6. The reader itself does not demand this, so a wrong pair without a picture is
    // caught here.
    EXPECT_EQ(table.children.size(), static_cast<std::size_t>(n * (n - 1) / 2)) << file;
    for (bool lose : {false, true}) {
      SCOPED_TRACE(file + (lose ? " to lose" : " to win"));
      flow = std::make_unique<RecordingFlow>();  // a fresh flow for the next level
      GuessWorld::Load([&](engine::Transform* parent) { return guess::BuildEmojiTableLevel(record, parent); });
      Solve(solver, lose);
      EXPECT_EQ(flow->wins, lose ? 0 : 1);
      EXPECT_EQ(flow->losses, lose ? 1 : 0);
    }
  }
}

}  // namespace
}  // namespace guess_test
