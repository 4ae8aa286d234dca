// The image guess: one press decides, the tick shows on the pressed button
// only, and the bot wins and loses every shipped picture.
#include <gtest/gtest.h>

#include "engine/content/content_error.h"
#include "guess/image/guess_image_controller.h"
#include "guess/image/image_guess_builder.h"
#include "guess/image/image_guess_solver.h"
#include "tests/guess/guess_fixture.h"

namespace guess_test {
namespace {

// The two verdicts are set independently, so a case can make both answers right or both wrong and
// show that the pressed one alone decides.
struct PressCase {
  const char* name;
  bool leftCorrect, rightCorrect;
  bool pressLeft;
  bool wins;
};

class ImageGuess : public GuessWorld, public ::testing::WithParamInterface<PressCase> {
 protected:
  // Unlike the emoji levels there is no wait here: the buttons answer after the single frame that
  // the base Load runs.
  GuessImageController& Load(bool leftCorrect, bool rightCorrect) {
    guess::ImageGuessRecord record{"🦙", "LLAMA", {"LLAMA", leftCorrect}, {"ALPACA", rightCorrect}};
    GuessWorld::Load([&](engine::Transform* parent) { return guess::BuildImageGuessLevel(record, parent); });
    return level->RequireComponent<GuessImageController>();
  }
  void Tap(const ButtonSprite* button) {
    Press(button->transform().position());
    Release(button->transform().position());
  }
};

TEST_P(ImageGuess, OnePressDecides) {
  const PressCase& c = GetParam();
  GuessImageController& controller = Load(c.leftCorrect, c.rightCorrect);
  EXPECT_EQ(controller.LeftTextButton->text, "LLAMA");
  EXPECT_FALSE(controller.LeftTick->activeSelf());
  Tap(c.pressLeft ? controller.LeftButton : controller.RightButton);
  EXPECT_EQ(flow->wins, c.wins ? 1 : 0);
  EXPECT_EQ(flow->losses, c.wins ? 0 : 1);
  // A tick needs both a win and a press on its own side. In BothCorrectLeft the right answer is
  // correct too, yet its tick stays hidden, and after a loss neither shows.
  EXPECT_EQ(controller.LeftTick->activeSelf(), c.wins && c.pressLeft);
  EXPECT_EQ(controller.RightTick->activeSelf(), c.wins && !c.pressLeft);
  // The other button no longer answers.
  Tap(c.pressLeft ? controller.RightButton : controller.LeftButton);
  // The second tap must not count in either direction. In WrongAnswerRight it lands on the correct
  // left button, and the earlier loss still has to stand alone.
  EXPECT_EQ(flow->wins + flow->losses, 1);
  EXPECT_FALSE(controller.active());
}

INSTANTIATE_TEST_SUITE_P(ImageGuess, ImageGuess,
                         ::testing::Values(PressCase{"RightAnswerLeft", true, false, true, true},
                                           PressCase{"WrongAnswerRight", true, false, false, false},
                                           PressCase{"RightAnswerRight", false, true, false, true},
                                           PressCase{"BothCorrectLeft", true, true, true, true},
                                           PressCase{"BothCorrectRight", true, true, false, true},
                                           PressCase{"BothWrongLeft", false, false, true, false},
                                           PressCase{"BothWrongRight", false, false, false, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(ImageGuessRecord, RefusesAnswersWithoutNameOrVerdict) {
  // In turn: the right answer is absent, the left has no verdict, the left has no name, and the
  // picture is missing.
  for (const char* bad : {R"({"picture": "x", "left": {"name": "A", "correct": true}})",
                          R"({"picture": "x", "left": {"name": "A"}, "right": {"name": "B", "correct": false}})",
                          R"({"picture": "x", "left": {"correct": true}, "right": {"name": "B", "correct": false}})",
                          R"({"left": {"name": "A", "correct": true}, "right": {"name": "B", "correct": false}})"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(guess::ReadImageGuess(nlohmann::json::parse(bad)), engine::ContentError);
  }
}

class ImageGuessShipped : public GuessWorld {};

TEST_F(ImageGuessShipped, TheBotWinsAndLosesEveryPicture) {
  const auto shipped = ShippedTemplates(guess::kImageGuessBuilderName);
  // Guards against a pass on an empty list, where the loop would check nothing.
  ASSERT_GE(shipped.size(), 8u);
  guess::ImageGuessSolver solver;
  for (const auto& [file, record] : shipped) {
    // Playing each picture both ways also checks its content: the bot can win and lose the same
    // one only if exactly one of its two answers is correct.
    for (bool lose : {false, true}) {
      SCOPED_TRACE(file + (lose ? " to lose" : " to win"));
      // Replaced before loading, so the counts start from zero and the checks below see this run's
      // result alone.
      flow = std::make_unique<RecordingFlow>();  // a fresh flow for the next level
      GuessWorld::Load([&](engine::Transform* parent) { return guess::BuildImageGuessLevel(record, parent); });
      Solve(solver, lose);
      EXPECT_EQ(flow->wins, lose ? 0 : 1);
      EXPECT_EQ(flow->losses, lose ? 1 : 0);
    }
  }
}

}  // namespace
}  // namespace guess_test
