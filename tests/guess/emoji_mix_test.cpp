// The emoji mix: which halves the question shows, when a line is accepted,
// how the pool is cut, and the bot on every shipped level.
#include <gtest/gtest.h>

#include "engine/content/content_error.h"
#include "engine/random/random.h"
#include "guess/emoji/emoji_mix_builder.h"
#include "guess/emoji/emoji_mix_solver.h"
#include "guess/emoji/guess_emoji_controller.h"
#include "tests/guess/guess_fixture.h"

namespace guess_test {
namespace {

using Velmora::GuessEmojiController;
using Velmora::State;

const std::vector<std::string> kEmoji = {"A", "B", "C", "D", "E"};

// `parents` may be at most five, the size of kEmoji, since operator[] does not check. `top` and
// `bottom` are parent indices; at -1 they name no pair, so a test using the default sets
// _childIndices itself or checks no more than that the two differ.
guess::EmojiMixRecord Mix(int parents, int count, int top = -1, int bottom = -1) {
  guess::EmojiMixRecord record;
  record.parentCount = count;
  record.top = top;
  record.bottom = bottom;
  for (int i = 0; i < parents; ++i) {
    const std::string& e = kEmoji[static_cast<std::size_t>(i)];
    // The space ends the top name, so that the halves read as two words when joined: "TOPC " and
    // "BOTTOMA" give "TOPC BOTTOMA".
    record.parents.push_back({e, "TOP" + e + " ", "BOTTOM" + e});
  }
  return record;
}

class EmojiMixTest : public GuessWorld {
 protected:
  // The wait matters: a line drawn right after the first frame is not taken, which
  // NothingIsTakenBeforeTheButtonsComeIn checks by calling the base Load directly.
  GuessEmojiController& Load(const guess::EmojiMixRecord& record) {
    GuessWorld::Load([&](engine::Transform* parent) { return guess::BuildEmojiMixLevel(record, parent); });
    Frames(70);  // the buttons come in and settle
    return level->RequireComponent<GuessEmojiController>();
  }
  GuessEmojiController& Controller() const { return level->RequireComponent<GuessEmojiController>(); }
  glm::vec3 ButtonAt(int parent) const {
    return Controller().parentImages().at(static_cast<std::size_t>(parent))->transform().position();
  }
  void Connect(int parent) { Drag(ButtonAt(parent), Controller().QuestionPoint()); }
  std::string QuestionTop() const { return Name(Controller()._question.Top); }
  std::string QuestionBottom() const { return Name(Controller()._question.Bottom); }
  // A missing renderer or sprite gives an empty name, so a check on it fails with a readable
  // message instead of reading through null.
  static std::string Name(const engine::SpriteRenderer* r) { return r && r->sprite ? r->sprite->name : ""; }
};

// `first` and `second` are parent indices in the order they are connected. The order matters for
// the picture: normally the second gives the top and the first the bottom, so 1 then 0 shows A
// over B. If the second is parent 1, the target's bottom source, the roles swap, so 0 then 1 shows
// A over B as well.
struct MixCase {
  const char* name;
  int first, second;
  const char* top;  // the question's halves after both lines
  const char* bottom;
  bool wins;
};

class MixOrder : public EmojiMixTest, public ::testing::WithParamInterface<MixCase> {};

// The target is A's top over B's bottom.
TEST_P(MixOrder, ShowsTheHalvesAndDecides) {
  const MixCase& c = GetParam();
  // All three parents are kept, so nothing is cut from the pool and indices 0, 1 and 2 stay A, B
  // and C.
  GuessEmojiController& controller = Load(Mix(3, 3, 0, 1));
  Connect(c.first);
  // One line never decides the level, even when it comes from a right parent.
  EXPECT_EQ(controller.gameState(), State::Play);
  Connect(c.second);
  EXPECT_EQ(QuestionTop(), c.top);
  EXPECT_EQ(QuestionBottom(), c.bottom);
  EXPECT_EQ(controller.gameState(), c.wins ? State::Win : State::Lose);
  EXPECT_EQ(flow->wins, c.wins ? 1 : 0);
  EXPECT_EQ(flow->losses, c.wins ? 0 : 1);
  // This has to stop the test on failure, because with no lines the loop below would pass without
  // comparing anything.
  ASSERT_EQ(controller.lines().size(), 2u);
  // Only the green channel is compared, so the check tells right from wrong just as long as the
  // two colours differ in green.
  const engine::Color want = c.wins ? GuessEmojiController::kRightLine : GuessEmojiController::kWrongLine;
  for (const engine::LineRenderer* line : controller.lines()) EXPECT_EQ(line->startColor.g, want.g);
}

INSTANTIATE_TEST_SUITE_P(EmojiMix, MixOrder,
                         ::testing::Values(MixCase{"TopSourceFirst", 0, 1, "A top", "B bottom", true},
                                           MixCase{"BottomSourceFirst", 1, 0, "A top", "B bottom", true},
                                           // Two wrong parents: the second's top over the first's bottom.
                                           MixCase{"WrongPair", 2, 0, "A top", "C bottom", false},
                                           MixCase{"WrongPairOtherOrder", 0, 2, "C top", "A bottom", false},
                                           // The second is the target's bottom source: it keeps giving the bottom.
                                           MixCase{"WrongTopWithRightBottom", 2, 1, "C top", "B bottom", false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(EmojiMixTest, NamesTheTargetFromItsHalves) {
  Load(Mix(3, 3, 2, 0));
  EXPECT_EQ(Controller()._name->text, "MAKE A TOPC BOTTOMA");
  EXPECT_EQ(Name(Controller()._child.Top), "C top");
  EXPECT_EQ(Name(Controller()._child.Bottom), "A bottom");
}

// The limit is half of the 4 units between button and question, so 2. Releasing at -2.5 is 1 unit
// from the question and counts; -3.5625 is 2.0625 away and -5.5 is the full 4, so both are
// refused.
struct ReleaseCase {
  const char* name;
  float releaseY;  // the line starts at y -5.5 and the question is at y -1.5
  bool accepted;
};

class ReleaseDistance : public EmojiMixTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(ReleaseDistance, AcceptsWithinHalfTheWay) {
  GuessEmojiController& controller = Load(Mix(3, 3, 0, 1));
  // Exact binary distances: 4 units from the button to the question.
  controller.parentImages()[1]->transform().SetPosition({0, -5.5f, 0});
  // The release heights in the cases mean nothing unless the question is exactly here, so the test
  // stops if the layout has moved it.
  ASSERT_FLOAT_EQ(controller.QuestionPoint().y, -1.5f);
  Press({0, -5.5f, 0});
  MoveTo({0, GetParam().releaseY, 0});
  Release({0, GetParam().releaseY, 0});
  EXPECT_EQ(controller.currentParents().size(), GetParam().accepted ? 1u : 0u);
  if (!GetParam().accepted) {
    // The refused line waits on its button for the next press.
    ASSERT_NE(controller.drawnLine(), nullptr);
    // Equal end points mean the line has shrunk back to no length.
    EXPECT_EQ(controller.drawnLine()->GetPosition(1), controller.drawnLine()->GetPosition(0));
  }
}

INSTANTIATE_TEST_SUITE_P(EmojiMix, ReleaseDistance,
                         ::testing::Values(ReleaseCase{"Closer", -2.5f, true},
                                           ReleaseCase{"JustShort", -3.5625f, false},
                                           ReleaseCase{"OnTheButton", -5.5f, false}),
                         [](const auto& param) { return std::string(param.param.name); });

// Exact binary distances: 4 units from the start to the question.
TEST(EmojiMixDrop, ExactlyHalfWayIsAccepted) {
  const glm::vec3 start{0, -5.5f, 0}, question{0, -1.5f, 0};
  // A drop exactly 2 units away still counts, whether it is below the question (y -3.5) or beside
  // it (x 2), so the limit is a distance and not a height. At y -3.5078125 the gap is 2.0078125,
  // just too far. These values have exact binary forms, so rounding cannot blur the edge.
  EXPECT_TRUE(GuessEmojiController::AcceptsDrop(start, {0, -3.5f, 0}, question));
  EXPECT_TRUE(GuessEmojiController::AcceptsDrop(start, {2, -1.5f, 0}, question));
  EXPECT_FALSE(GuessEmojiController::AcceptsDrop(start, {0, -3.5078125f, 0}, question));
  EXPECT_FALSE(GuessEmojiController::AcceptsDrop(start, start, question));
}

TEST_F(EmojiMixTest, PressingAConnectedParentTakesItBack) {
  GuessEmojiController& controller = Load(Mix(3, 3, 0, 1));
  Connect(2);
  EXPECT_EQ(QuestionTop(), "C top");
  EXPECT_EQ(QuestionBottom(), "C bottom");
  // The release stays on the button, far from the question, so the new line begun by this press is
  // refused and C is not connected again at once.
  Press(ButtonAt(2));
  Release(ButtonAt(2));
  EXPECT_TRUE(controller.currentParents().empty());
  EXPECT_TRUE(controller.lines().empty());
  EXPECT_EQ(Controller()._question.Top->sprite, controller.questionSprite());
  EXPECT_EQ(controller.gameState(), State::Play);
}

TEST_F(EmojiMixTest, TakingBackTheFirstShowsTheOtherWhole) {
  GuessEmojiController& controller = Load(Mix(4, 4));
  // Mix(4, 4) leaves the pair open, so it is fixed here to A and B; neither C nor D, the parents
  // used below, belongs to it.
  controller._childIndices = {0, 1};
  Connect(2);
  Press(ButtonAt(2));  // takes C back and starts a new line from it
  Release(ButtonAt(2));
  Connect(3);
  // C must be gone from the list and not just from the picture: if it still counted, D would be
  // the second parent and the question would show D's top over C's bottom.
  EXPECT_EQ(controller.currentParents(), std::vector<int>{3});
  EXPECT_EQ(QuestionTop(), "D top");
  EXPECT_EQ(QuestionBottom(), "D bottom");
  EXPECT_EQ(controller.lines().size(), 1u);
}

class PoolCut : public EmojiMixTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(PoolCut, FiveAuthoredParentsCutToThreeKeepTheirOrder) {
  // The seed goes in before Load, because the pool is already cut and the pair chosen when Load
  // returns.
  engine::Random::InitState(GetParam());
  GuessEmojiController& controller = Load(Mix(5, 3));
  ASSERT_EQ(controller._possibleParents.size(), 3u);
  // Starts empty, which sorts before every bottom name. The strict comparison catches a repeated
  // parent as well as a swapped one: keeping A, C and E gives BOTTOMA, BOTTOMC, BOTTOME.
  std::string previous;
  for (const auto& parent : controller._possibleParents) {
    EXPECT_LT(previous, parent.BottomName);
    previous = parent.BottomName;
  }
  EXPECT_NE(controller._childIndices.TopIndex, controller._childIndices.BottomIndex);
}

INSTANTIATE_TEST_SUITE_P(EmojiMix, PoolCut, ::testing::Values(1u, 2u, 3u, 7u, 42u));

TEST_F(EmojiMixTest, NothingIsTakenBeforeTheButtonsComeIn) {
  GuessWorld::Load([](engine::Transform* parent) { return guess::BuildEmojiMixLevel(Mix(3, 3, 0, 1), parent); });
  GuessEmojiController& controller = Controller();
  Drag(controller.parentImages()[0]->transform().position(), controller.QuestionPoint());
  EXPECT_TRUE(controller.currentParents().empty());
}

TEST_F(EmojiMixTest, RecordsThatCannotPlayAreRefused) {
  // In turn: no parents at all, three wanted but one given, an entry without its bottomName, and
  // one parent named as both the top and the bottom source.
  for (const char* bad :
       {R"({"parents": []})", R"({"parentCount": 3, "parents": [{"emoji": "A", "topName": "a", "bottomName": "b"}]})",
        R"({"parents": [{"emoji": "A", "topName": "a"}]})",
        R"({"parentCount": 2, "top": 0, "bottom": 0, "parents": [
                               {"emoji": "A", "topName": "a", "bottomName": "b"},
                               {"emoji": "B", "topName": "a", "bottomName": "b"}]})"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(guess::ReadEmojiMix(nlohmann::json::parse(bad)), engine::ContentError);
  }
}

TEST_F(EmojiMixTest, TheBotWinsAndLosesEveryShippedLevel) {
  const auto shipped = ShippedTemplates(guess::kEmojiMixBuilderName);
  // Without a minimum, an empty or misplaced folder would let the loop run zero times and the test
  // pass.
  ASSERT_GE(shipped.size(), 10u);
  guess::EmojiMixSolver solver;
  for (const auto& [file, record] : shipped) {
    for (bool lose : {false, true}) {
      SCOPED_TRACE(file + (lose ? " to lose" : " to win"));
      // Solve plays only while the flow is not over, so a flow that already holds a result would
      // end the next run before it starts.
      flow = std::make_unique<RecordingFlow>();  // a fresh flow for the next level
      GuessWorld::Load([&](engine::Transform* parent) { return guess::BuildEmojiMixLevel(record, parent); });
      Solve(solver, lose);
      EXPECT_EQ(flow->wins, lose ? 0 : 1);
      EXPECT_EQ(flow->losses, lose ? 1 : 0);
    }
  }
}

}  // namespace
}  // namespace guess_test
