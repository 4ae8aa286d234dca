// The outline guess: only the shadow's own face sticks, the stored index
// walks the layouts and wraps, and the bot wins every shipped layout.
#include <gtest/gtest.h>

#include "engine/store/prefs.h"
#include "faces/holders/sort_face.h"
#include "guess/outline/guess_outline.h"
#include "guess/outline/outline_guess_builder.h"
#include "guess/outline/outline_guess_solver.h"
#include "guess/outline/outline_levels.h"
#include "tests/guess/guess_fixture.h"

namespace guess_test {
namespace {

// Plays the outline puzzle through pointer drags and checks three results: which holder a face
// ends in, how many wins the flow recorded and which layout index was saved. The fixture names the
// content folder before a level is built and calls Reset when it is destroyed, because that
// setting is made through free functions and not held by the fixture. Load builds the level and
// hands back its GuessOutline, which DragFace and WrongFace then work with. The index tests call
// Win directly, and the last test leaves the dragging to the solver.
class OutlineGuessTest : public GuessWorld {
 protected:
  OutlineGuessTest() {
    guess::outline_levels::SetContentDir(ContentDir());
    flow->multiLevel = true;
  }
  ~OutlineGuessTest() override { guess::outline_levels::Reset(); }

  GuessOutline& Load(int layout) {
    GuessWorld::Load([&](engine::Transform* parent) { return guess::BuildOutlineGuessLevel(layout, parent); });
    return level->RequireComponent<GuessOutline>();
  }
  // Drags with a few held frames over the target, so the triggers see it.
  void DragFace(const SortFace& face, glm::vec3 to) {
    const glm::vec3 from = face.transform().position();
    Press(from);
    // Starts at 1 because the press is already at the source; the sixth move lands exactly on the
    // target.
    for (int i = 1; i <= 6; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / 6.f));
    Frames(3);
    Release(to);
  }
  // Gives null when the winning face is the only one. The caller dereferences the result, so the
  // layout needs at least two faces.
  const SortFace* WrongFace(const GuessOutline& outline) const {
    for (const SortFace* f : level->GetComponentsInChildren<SortFace>())
      if (f != outline.RighFace->WinFace) return f;
    return nullptr;
  }
};

TEST_F(OutlineGuessTest, OnlyTheShadowsOwnFaceSticks) {
  GuessOutline& outline = Load(0);
  ASSERT_NE(outline.RighFace, nullptr);
  ASSERT_NE(outline.RighFace->WinFace, nullptr);
  EXPECT_EQ(outline.RighFace->WinFace->picture()->sprite->name, "🐰");
  const SortFace* wrong = WrongFace(outline);
  // Copied before the drag, so the later comparison is with the starting place and not with
  // wherever the face is by then.
  const glm::vec3 home = wrong->transform().position();
  DragFace(*wrong, outline.RighFace->transform().position());
  EXPECT_EQ(wrong->transform().position(), home);
  EXPECT_EQ(wrong->last_holder->current_face, &wrong->gameObject());
  EXPECT_EQ(flow->wins, 0);
  const SortFace& right = *outline.RighFace->WinFace;
  DragFace(right, outline.RighFace->transform().position());
  EXPECT_EQ(flow->wins, 1);
  EXPECT_EQ(outline.RighFace->current_face, &right.gameObject());
  EXPECT_EQ(engine::Prefs::GetInt(GuessOutline::kLevelKey), 1);
}

TEST_F(OutlineGuessTest, TheRightFaceOnAFreeHomeIsNoWin) {
  GuessOutline& outline = Load(0);
  SortFace& right = *outline.RighFace->WinFace;
  FaceHolder* home = right.last_holder;
  DragFace(right, {0, -1.5f, 0});  // nowhere: it goes home
  EXPECT_EQ(right.last_holder, home);
  EXPECT_EQ(flow->wins, 0);
}

struct WrapCase {
  int stored, count, next;
};

class OutlineIndex : public OutlineGuessTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(OutlineIndex, AWinStepsToTheNextLayoutAndWrapsToTheFirst) {
  GuessOutline& outline = Load(0);
  // Only the length of the list matters here: added entries are null, and Win is called without
  // any drag.
  outline.levels.resize(static_cast<std::size_t>(GetParam().count), nullptr);
  // Stored after Load, so the level is built before the index under test is in place.
  engine::Prefs::SetInt(GuessOutline::kLevelKey, GetParam().stored);
  outline.Win();
  EXPECT_EQ(engine::Prefs::GetInt(GuessOutline::kLevelKey), GetParam().next);
}

// With 6 layouts, 4 steps to 5 and 5 wraps to 0. A stored 9 is already past the end and must also
// give 0; plain wrapping by remainder would give (9 + 1) % 6 = 4. With one layout, the next is the
// same one.
INSTANTIATE_TEST_SUITE_P(OutlineGuess, OutlineIndex,
                         ::testing::Values(WrapCase{0, 6, 1}, WrapCase{4, 6, 5}, WrapCase{5, 6, 0}, WrapCase{9, 6, 0},
                                           WrapCase{0, 1, 0}));

TEST_F(OutlineGuessTest, SingleLevelModeShowsTheStoredLayout) {
  flow->multiLevel = false;
  // Both the flag and the index are set before Load. Load still asks for layout 0, so seeing
  // layout 2 shows that the stored index decided.
  engine::Prefs::SetInt(GuessOutline::kLevelKey, 2);
  GuessOutline& outline = Load(0);
  for (std::size_t i = 0; i < outline.levels.size(); ++i) EXPECT_EQ(outline.levels[i]->activeSelf(), i == 2) << i;
  Frame();
  ASSERT_NE(outline.RighFace, nullptr);
  EXPECT_EQ(outline.RighFace->WinFace->picture()->sprite->name, "👻");
}

TEST_F(OutlineGuessTest, TheBotWinsEveryShippedLayout) {
  const auto shipped = ShippedTemplates(guess::kOutlineGuessBuilderName);
  // Without this, an empty list would skip the loop and the test would pass having played nothing.
  ASSERT_GE(shipped.size(), 6u);
  guess::OutlineGuessSolver solver;
  for (const auto& [file, record] : shipped) {
    for (bool lose : {false, true}) {
      SCOPED_TRACE(file + (lose ? " asked to lose" : ""));
      flow = std::make_unique<RecordingFlow>();  // a fresh flow for the next level
      GuessWorld::Load([&](engine::Transform* parent) { return guess::BuildOutlineGuessLevel(record, parent); });
      Solve(solver, lose);
      EXPECT_EQ(flow->wins, 1);  // no loss to play for: a wrong face only goes back
    }
  }
}

}  // namespace
}  // namespace guess_test
