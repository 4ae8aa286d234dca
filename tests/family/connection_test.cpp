// Dragging lines from parents to child slots: which drops are taken, snapping,
// the end of the level and lifting a live line.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "engine/text/text_label.h"
#include "faces/family/family_effects.h"
#include "tests/family/family_fixture.h"

namespace family_test {
namespace {

using faces::Face;
using faces::FamilyManager;

// Adds two line checks to the shared world fixture, both read from the line renderer of the face a
// drag starts at.
class ConnectionTest : public FamilyWorld {
 protected:
  // Point 1 is the loose end, the one that follows the finger.
  glm::vec3 LineEnd(const std::string& id) { return FaceNamed(id).lr->GetPosition(1); }
  bool LineIsHome(const std::string& id) {
    const glm::vec3 end = LineEnd(id), home = At(id);
    // Depth is left out because a dragged line lies on its own plane; only x and y tell whether
    // the end is back on its face.
    return glm::distance(glm::vec2(end), glm::vec2(home)) < 1e-4f;
  }
};

// One row of the table: a level, the steps that prepare it, and a drag from one face to another
// that must be refused.
struct RefusedDrop {
  const char* name;
  bool threeRows;
  // Takes the fixture as an argument so that the steps run after the row's level has been loaded,
  // not when the table is built.
  std::function<void(ConnectionTest&)> before;
  const char* from;
  const char* to;
  const char* hint;  // what the slot says it needs, or null for nothing
};

TEST_F(ConnectionTest, RefusedDropsLogCancelAndChangeNothing) {
  const RefusedDrop cases[] = {
      {"slot already shows a person", false,
       [](ConnectionTest& t) { t.FaceNamed("slot").MakeFace(t.FaceNamed("m2").current_person); }, "m1", "slot",
       nullptr},
      {"second parent of the same gender", false, [](ConnectionTest& t) { t.Drag("m1", "slot"); }, "m2", "slot",
       "Needs a mother!"},
      {"second mother", false, [](ConnectionTest& t) { t.Drag("w1", "slot"); }, "w2", "slot", "Needs a father!"},
      {"slot two rows down", true, [](ConnectionTest&) {}, "m1", "final", nullptr},
      {"replacing a wrong mother by a second father", true,
       [](ConnectionTest& t) {
         // The slot is now full, with the right father and a wrong mother. Putting m2 in her place
         // would leave two fathers, so the drop is refused although the slot holds a mistake.
         t.Drag("m1", "mid");
         t.Drag("w2", "mid");
       },
       "m2", "mid", "Needs a mother!"},
  };
  for (const RefusedDrop& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row needs a fresh level, and the old one goes first so that lookups by name cannot find
    // its faces.
    if (level) world.DestroyImmediate(level);
    Load(c.threeRows ? ThreeRowLevel() : TwoRowLevel());
    c.before(*this);
    Face& slot = FaceNamed(c.to);
    // Counted after the preparing steps: where m1 is already connected the count is 1, and it must
    // still be 1 after the refusal.
    const int connectionsBefore = slot.connections;
    // The capture starts after the preparing drags, so a logged cancel can only come from the drag
    // under test.
    engine::LogCapture log;
    Drag(c.from, c.to);
    EXPECT_TRUE(log.Contains("cancel"));
    EXPECT_FALSE(FaceNamed(c.from).connected);
    EXPECT_TRUE(LineIsHome(c.from));
    EXPECT_EQ(slot.connections, connectionsBefore);
    const engine::Transform* hint = level->transform().Find("GenderHint");
    // Checks both directions: a hint appears when the row names one, and none appears when it does
    // not.
    ASSERT_EQ(hint != nullptr, c.hint != nullptr);
    if (hint) {
      EXPECT_EQ(hint->gameObject().GetComponent<engine::TextLabel>()->text, c.hint);
      // Runs frames, counted at 60 a second, for slightly longer than the hint lasts.
      for (int i = 0; i < static_cast<int>((faces::effects::kHintSeconds + 0.2f) * 60); ++i) Frame();
      EXPECT_EQ(level->transform().Find("GenderHint"), nullptr) << "the hint is a moment";
    }
  }
}

TEST_F(ConnectionTest, ReplacingAWrongParentTakesTheFirstWrongOnesPlace) {
  Load(ThreeRowLevel());
  // m2 is the wrong father and w1 the right mother, so the slot is full but not correct, and each
  // line is coloured by its own parent.
  Drag("m2", "mid");
  Drag("w1", "mid");
  Face& mid = FaceNamed("mid");
  ASSERT_FALSE(mid.isCorrect);
  EXPECT_EQ(FaceNamed("m2").lr->startColor, Face::LineRed());
  EXPECT_EQ(FaceNamed("w1").lr->startColor, Face::LineGreen());

  engine::LogCapture log;
  Drag("m1", "mid");
  EXPECT_FALSE(log.Contains("cancel"));
  EXPECT_FALSE(FaceNamed("m2").connected);
  EXPECT_TRUE(mid.isCorrect);
  // One parent leaves as another joins, so the count stays at 2.
  EXPECT_EQ(mid.connections, 2);
  EXPECT_TRUE(mid.current_person.SameSprites(StandInCatalogue()->Generator().Child(
      FaceNamed("m1").current_person, FaceNamed("w1").current_person, faces::Person::Gender::Female)));
}

TEST_F(ConnectionTest, ReleaseNearASlotSnapsWithinCloseRangeOnly) {
  Load(TwoRowLevel());
  // Read from the grab component, so the test keeps working when the range is tuned.
  const float range = Grab().closeRange;
  const glm::vec3 slot = At("slot");
  // Below the slot, away from every collider.
  Drag(At("m1"), slot + glm::vec3(0, -(range - 0.1f), 0));
  // The release was 0.1 inside the range, and the line joined the slot without touching it.
  EXPECT_TRUE(FaceNamed("m1").connected);
  EXPECT_EQ(FaceNamed("m1").child.get(), &FaceNamed("slot"));

  // This is 0.1 beyond the range. The slot still has room for a mother, so distance is the only
  // reason to refuse.
  Drag(At("w1"), slot + glm::vec3(0, -(range + 0.1f), 0));
  EXPECT_FALSE(FaceNamed("w1").connected);
  EXPECT_TRUE(LineIsHome("w1"));
  EXPECT_EQ(FaceNamed("slot").connections, 1);
}

TEST_F(ConnectionTest, AParentThatIsGoneReadsAsGoneAndTheSlotRefusesRatherThanFollowIt) {
  Load(TwoRowLevel());
  Drag("m1", "slot");
  Face& slot = FaceNamed("slot");
  Face& answer = *slot.AnswerFace;
  // Taken while the father still exists, to prove that the slot recorded this very face.
  engine::Handle<Face> father = FaceNamed("m1").handle<Face>();
  ASSERT_EQ(slot.parents.size(), 1u);
  EXPECT_EQ(slot.parents[0], father);

  // Destroyed at once rather than at the end of a frame, so the handles can be checked on the next
  // lines.
  world.DestroyImmediate(&FaceNamed("m1").gameObject());
  // The entry stays in the list, but its handle now tests false instead of pointing at a dead
  // face.
  EXPECT_FALSE(slot.parents[0]) << "the slot's record of its father reads as gone";
  EXPECT_FALSE(answer.Father);
  // The check has to cope with an absent father and answer no.
  EXPECT_FALSE(answer.CheckRightParents());
  engine::LogCapture log;
  Drag("w1", "slot");
  EXPECT_TRUE(log.Contains("cancel")) << "no mother can join a father that is gone";
  EXPECT_FALSE(FaceNamed("w1").connected);
  EXPECT_FALSE(Manager().finished());
}

TEST_F(ConnectionTest, FinalSlotWinsWithTheRightPairInEitherOrder) {
  for (bool motherFirst : {false, true}) {
    SCOPED_TRACE(motherFirst ? "mother first" : "father first");
    if (level) world.DestroyImmediate(level);
    // Start from 0 in both rounds, so that the 1 read at the end comes from this round's win.
    engine::Prefs::SetInt(FamilyManager::kFamilyLevelKey, 0);
    Load(TwoRowLevel());
    // Three entries keep the saved number in range when the win moves it from 0 to 1.
    Manager().levels = {level, level, level};
    Drag(motherFirst ? "w1" : "m1", "slot");
    // One parent is not enough to judge the slot, whichever comes first.
    EXPECT_EQ(Manager().result(), FamilyManager::Result::Playing);
    Drag(motherFirst ? "m1" : "w1", "slot");
    EXPECT_EQ(Manager().result(), FamilyManager::Result::Won);
    EXPECT_TRUE(FaceNamed("slot").current_person.SameSprites(FaceNamed("answer").current_person));
    EXPECT_EQ(FaceNamed("m1").lr->endColor, Face::LineGreen());
    EXPECT_NE(level->transform().Find("WinStamp"), nullptr);
    EXPECT_EQ(engine::Prefs::GetInt(FamilyManager::kFamilyLevelKey), 1);
  }
}

TEST_F(ConnectionTest, FinalSlotLosesWithAnyOtherPair) {
  // Two men and two women make four pairs; these are the three besides m1 with w1.
  const std::pair<const char*, const char*> pairs[] = {{"m2", "w1"}, {"m1", "w2"}, {"m2", "w2"}};
  for (const auto& [father, mother] : pairs) {
    SCOPED_TRACE(std::string(father) + "+" + mother);
    if (level) world.DestroyImmediate(level);
    // Starting from 2 makes both a step forward and a reset to 0 visible.
    engine::Prefs::SetInt(FamilyManager::kFamilyLevelKey, 2);
    Load(TwoRowLevel());
    // A precondition on the test data: if this pair had the same child as the right one, losing
    // would be the wrong result to expect.
    ASSERT_FALSE(
        StandInCatalogue()
            ->Generator()
            .Child(FaceNamed(father).current_person, FaceNamed(mother).current_person, faces::Person::Gender::Male)
            .SameSprites(FaceNamed("answer").current_person));
    Drag(father, "slot");
    Drag(mother, "slot");
    EXPECT_EQ(Manager().result(), FamilyManager::Result::Lost);
    EXPECT_NE(level->transform().Find("FailStamp"), nullptr);
    EXPECT_EQ(engine::Prefs::GetInt(FamilyManager::kFamilyLevelKey), 2);
    // The level is over: the finger no longer starts drags.
    Press(At("m1"));
    EXPECT_FALSE(Grab().grabbed);
    // Ends the press so that the next round starts with the finger up.
    Release(At("m1"));
  }
}

TEST_F(ConnectionTest, LiftingALineOfAMiddleSlotEmptiesItAndStartsADrag) {
  Load(ThreeRowLevel());
  Drag("m1", "mid");
  Drag("w1", "mid");
  // The middle slot can act as a parent only once it shows a person, so both of its own parents
  // are connected first.
  Drag("mid", "final");
  Face& mid = FaceNamed("mid");
  ASSERT_FALSE(mid.PersonIsNull());
  ASSERT_TRUE(mid.connected);

  // Press on m1's line halfway to the slot, clear of both faces' cards.
  const glm::vec3 onLine = (At("m1") + At("mid")) * 0.5f;
  // A press on a connected line takes it off its slot and begins a drag in the same step.
  Press(onLine);
  EXPECT_TRUE(Grab().grabbed);
  // The face that owns the line is grabbed, not the slot the line led to.
  EXPECT_EQ(Grab().grabbed_face, &FaceNamed("m1"));
  EXPECT_FALSE(FaceNamed("m1").connected);
  // A child needs both parents, so losing one clears the person, while the renderer stays on to
  // show the empty slot.
  EXPECT_TRUE(mid.PersonIsNull());
  EXPECT_TRUE(mid.spriteRenderer->enabled());
  EXPECT_EQ(mid.connections, 1);
  // w1 is still connected, but her line goes back to black because a lone parent is not judged.
  EXPECT_EQ(FaceNamed("w1").lr->startColor, Face::LineBlack());
  // The emptied slot also left the final row.
  EXPECT_FALSE(mid.connected);
  // An empty slot cannot be a parent, so its own link to the final slot is undone as well.
  EXPECT_EQ(FaceNamed("final").connections, 0);
  // The lifted line follows the finger on the drag plane.
  MoveTo(onLine + glm::vec3(1, 0, 0));
  // The finger moved one unit to the right, and the loose end moved with it.
  EXPECT_NEAR(LineEnd("m1").x, onLine.x + 1, 1e-3f);
  EXPECT_FLOAT_EQ(LineEnd("m1").z, Face::kDragPlaneZ);
  // Dropping the line back on the slot restores the pair, and with it the child.
  Release(At("mid"));
  EXPECT_TRUE(FaceNamed("m1").connected);
  EXPECT_FALSE(mid.PersonIsNull());
}

TEST_F(ConnectionTest, ThreeRowLevelIsWonThroughTheMiddleSlot) {
  Load(ThreeRowLevel());
  Drag("w1", "mid");
  Drag("m1", "mid");
  // p1 waits alone on the final slot; the level is decided when the middle slot joins him.
  Drag("p1", "final");
  Drag("mid", "final");
  EXPECT_EQ(Manager().result(), FamilyManager::Result::Won);
}

// The drags run in the order listed, and the result is read after the last one.
struct ThreeRowCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> drags;
  FamilyManager::Result result;
};

// GoogleTest finds this overload through the type's namespace and prints the row's name instead of
// its raw bytes.
void PrintTo(const ThreeRowCase& row, std::ostream* out) { *out << row.name; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second Test base
// beside the one ConnectionTest already has.
class ThreeRowCheck : public ConnectionTest, public testing::WithParamInterface<ThreeRowCase> {};

// The final slot shows the answer only for the right pair on it, not whenever every right
// parent is connected somewhere.
TEST_P(ThreeRowCheck, TheFinalSlotWinsOnlyWithTheRightPairOnIt) {
  // This level also has q1, who can complete a pair with p1 without the middle slot.
  Load(ThreeRowLevelWithPartner());
  for (const auto& [from, to] : GetParam().drags) Drag(from, to);
  EXPECT_EQ(Manager().result(), GetParam().result);
  const Face& final = FaceNamed("final");
  // The slot's own verdict must agree with the manager's, for wins and losses alike.
  EXPECT_EQ(final.CheckResult(), GetParam().result == FamilyManager::Result::Won);
}

// In the first row m1, w1 and p1 are all connected, yet q1 takes the place of the middle slot, so
// the level is lost. The names become part of the test names and may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Pairs, ThreeRowCheck,
                         testing::Values(ThreeRowCase{"ThePartnersOfTheRightFather",
                                                      {{"m1", "mid"}, {"w1", "mid"}, {"p1", "final"}, {"q1", "final"}},
                                                      FamilyManager::Result::Lost},
                                         ThreeRowCase{"TheRightFatherAndTheMiddleSlot",
                                                      {{"m1", "mid"}, {"w1", "mid"}, {"p1", "final"}, {"mid", "final"}},
                                                      FamilyManager::Result::Won},
                                         ThreeRowCase{"TheMiddleSlotFirst",
                                                      {{"w1", "mid"}, {"m1", "mid"}, {"mid", "final"}, {"p1", "final"}},
                                                      FamilyManager::Result::Won},
                                         ThreeRowCase{"AWrongFatherWithTheMiddleSlot",
                                                      {{"m1", "mid"}, {"w1", "mid"}, {"p2", "final"}, {"mid", "final"}},
                                                      FamilyManager::Result::Lost}),
                         [](const testing::TestParamInfo<ThreeRowCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace family_test
