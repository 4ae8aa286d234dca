// Find them all: the deal of the crowd, the held finger's sweep, the win and
// the level cycle, and the bot on every shipped crowd.
#include <gtest/gtest.h>

#include "engine/content/content_error.h"
#include "engine/core/log.h"
#include "engine/random/random.h"
#include "engine/store/prefs.h"
#include "minigames/sorting/crowd_face.h"
#include "minigames/sorting/selector.h"
#include "minigames/sorting/selector_level_builder.h"
#include "minigames/sorting/selector_solver.h"
#include "tests/minigames/minigame_world.h"

namespace minigames_test {
namespace {

using minigames::CrowdFace;
using minigames::Selector;

// A shipped crowd without art: the pictures are told apart by their index.
nlohmann::json Crowd(const char* id) { return engine::LoadJsonFile(ContentDir() / "levels/templates" / id); }

// Builds crowds from find_family.json, cut down to the number of pictures a test wants, and keeps
// the last one built in level.
class CrowdWorld : public MiniGameWorld {
 protected:
  // The seed and the stored index are set before the build, since the deal and the choice of the
  // target picture depend on them. pictures must not exceed the sprites in the record, as the
  // erase starts at begin() + pictures and keeps those before it.
  Selector& Build(int pictures, int storedIndex = 0, unsigned seed = 1) {
    engine::Random::InitState(seed);
    engine::Prefs::SetInt(Selector::kLevelKey, storedIndex);
    nlohmann::json record = Crowd("find_family.json");
    record["sprites"].erase(record["sprites"].begin() + pictures, record["sprites"].end());
    level = world.Instantiate([&](engine::Transform* parent) { return minigames::BuildSelectorLevel(record, parent); });
    Frame();
    return *level->GetComponentInChildren<Selector>();
  }
  // Counts targets from the faces themselves, so that WinCounter can be checked against it.
  static int Targets(const Selector& selector) {
    int n = 0;
    for (const CrowdFace* face : selector.crowd()) n += face->picture == selector.WinSprite;
    return n;
  }
  static std::vector<const CrowdFace*> InRow(const Selector& selector, int row) {
    std::vector<const CrowdFace*> faces;
    // The crowd is stored column by column, so neighbours in a row lie kRows apart: with four
    // rows, row 1 is faces 1, 5, 9, 13, 17 and 21.
    for (int c = 0; c < Selector::kColumns; ++c) faces.push_back(selector.crowd()[c * Selector::kRows + row]);
    return faces;
  }
  engine::GameObject* level = nullptr;
};

TEST_F(CrowdWorld, TheCrowdIsSixByFourCentredAndFilledColumnByColumnFromTheBottomLeft) {
  const Selector& selector = Build(5);
  ASSERT_EQ(selector.crowd().size(), 24u);
  const glm::vec2 tile = selector.GetSize();
  for (int i = 0; i < 24; ++i) {
    const glm::vec3 at = selector.crowd()[i]->transform().localPosition();
    // Face 9 is in column 9 / 4 = 2 and row 9 % 4 = 1, so it lies half a tile left of the centre
    // and half a tile below it.
    EXPECT_FLOAT_EQ(at.x, tile.x * (static_cast<float>(i / 4) - 2.5f)) << i;
    EXPECT_FLOAT_EQ(at.y, tile.y * (static_cast<float>(i % 4) - 1.5f)) << i;
  }
}

// Over many deals the crowd always holds six targets for sure, and each of
// the other 18 faces is a target with probability 1 / the number of pictures.
struct DealCase {
  int pictures;
  double low, high;  // bounds on the mean of the extra targets over the deals
};

class CrowdDeal : public CrowdWorld, public ::testing::WithParamInterface<DealCase> {};

TEST_P(CrowdDeal, AtLeastSixTargetsAndTheRestByChance) {
  const DealCase& c = GetParam();
  constexpr int kDeals = 120;
  int extra = 0;
  for (int deal = 0; deal < kDeals; ++deal) {
    // Fixed seeds, 100 to 219, give the same deals on each run, so the bounds on the mean don't
    // fail now and then by bad luck.
    const Selector& selector = Build(c.pictures, 0, 100 + static_cast<unsigned>(deal));
    const int targets = Targets(selector);
    EXPECT_GE(targets, Selector::kSureTargets);
    EXPECT_EQ(selector.WinCounter, targets);
    extra += targets - Selector::kSureTargets;
    world.DestroyImmediate(level);
  }
  const double mean = static_cast<double>(extra) / kDeals;
  EXPECT_GT(mean, c.low);
  EXPECT_LT(mean, c.high);
}

// 18 / n expected; the bounds are about four standard errors wide.
INSTANTIATE_TEST_SUITE_P(Pictures, CrowdDeal, ::testing::Values(DealCase{2, 8.0, 10.0}, DealCase{5, 3.0, 4.2}));

struct SweepCase {
  const char* name;
  int framesPerRow;  // 1: the finger crosses a whole row between two frames
  bool held;         // false: the finger only hovers
  bool finds;
};

class CrowdSweep : public CrowdWorld, public ::testing::WithParamInterface<SweepCase> {};

// Sweeps every row from left to right; a held finger must find all targets and win, a hovering one
// must change nothing.
TEST_P(CrowdSweep, AHeldFingerFindsEveryTargetItPasses) {
  const SweepCase& c = GetParam();
  Selector& selector = Build(3);
  const int targets = selector.WinCounter;
  const float halfWidth = selector.GetSize().x * Selector::kColumns / 2;
  for (int row = 0; row < Selector::kRows; ++row) {
    // All faces of a row share one height, so the first gives the line for the finger.
    const float y = InRow(selector, row).front()->transform().position().y;
    const glm::vec3 left{-halfWidth + 0.2f, y, 0}, right{halfWidth - 0.2f, y, 0};
    if (c.held)
      Press(left);
    else
      MoveTo(left);
    // With 24 steps the finger stops about four times per tile. With 1 it jumps from the left end
    // to the right, so the faces between are found only if the whole path since the last frame is
    // checked.
    for (int f = 1; f <= c.framesPerRow; ++f) MoveTo(left + (right - left) * (static_cast<float>(f) / c.framesPerRow));
    // Letting go here keeps the jump to the start of the next row from counting as part of the
    // sweep.
    if (c.held) Release(right);
  }
  int found = 0;
  for (const CrowdFace* face : selector.crowd()) {
    found += face->Found();
    if (face->Found()) {
      EXPECT_EQ(face->picture, selector.WinSprite) << "only targets are found";
    }
  }
  EXPECT_EQ(found, c.finds ? targets : 0);
  EXPECT_EQ(selector.WinCounter, c.finds ? 0 : targets);
  EXPECT_EQ(flow->wins, c.finds ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Sweeps, CrowdSweep,
                         ::testing::Values(SweepCase{"SlowSweep", 24, true, true},
                                           SweepCase{"OneFramePerRow", 1, true, true},
                                           SweepCase{"Hovering", 24, false, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(CrowdWorld, AFoundFaceCountsOnceAndTheLastTargetWinsOnceAndMovesTheCycleOn) {
  // Stored index 1 of three pictures makes picture 1 the target, and the win must store 2.
  Selector& selector = Build(3, 1);
  const CrowdFace* target = nullptr;
  for (const CrowdFace* face : selector.crowd())
    if (face->picture == selector.WinSprite) target = face;
  ASSERT_NE(target, nullptr);
  const int before = selector.WinCounter;
  // The face is pressed, crossed within its own tile and pressed again, yet WinCounter may drop by
  // one only.
  Press(target->transform().position());
  MoveTo(target->transform().position() + glm::vec3(0.1f, 0, 0));
  Release(target->transform().position());
  Press(target->transform().position());
  Release(target->transform().position());
  EXPECT_EQ(selector.WinCounter, before - 1);
  // Touches just the targets still left, so the last of them brings the single win.
  for (const CrowdFace* face : selector.crowd())
    if (face->picture == selector.WinSprite && !face->Found()) {
      Press(face->transform().position());
      Release(face->transform().position());
    }
  EXPECT_EQ(flow->wins, 1);
  EXPECT_EQ(engine::Prefs::GetInt(Selector::kLevelKey), 2);
}

struct CycleCase {
  int stored;
  int plays;     // the picture to find
  int afterWin;  // the stored index after the win
  int logLines;
};

class CrowdCycle : public CrowdWorld, public ::testing::WithParamInterface<CycleCase> {};

// Four pictures give valid indexes 0 to 3. A stored 3 plays picture 3 and wraps to 0 after the
// win. 9 is clamped to 3 and -2 to 0, each with one log line, and the cycle goes on from the
// clamped index, not the stored one.
TEST_P(CrowdCycle, TheStoredIndexPicksThePictureAndAnIndexOutsideIsClampedWithOneLine) {
  const CycleCase& c = GetParam();
  engine::LogCapture log;
  Selector& selector = Build(4, c.stored);
  EXPECT_EQ(selector.WinSprite, c.plays);
  EXPECT_EQ(log.Count(Selector::kLevelKey), c.logLines);
  minigames::SelectorSolver solver;
  PlaySolver(solver, *level, false, 60 * 20);
  EXPECT_EQ(flow->wins, 1);
  EXPECT_EQ(engine::Prefs::GetInt(Selector::kLevelKey), c.afterWin);
}

INSTANTIATE_TEST_SUITE_P(Cycle, CrowdCycle,
                         ::testing::Values(CycleCase{0, 0, 1, 0}, CycleCase{3, 3, 0, 0}, CycleCase{9, 3, 0, 1},
                                           CycleCase{-2, 0, 1, 1}));

TEST_F(CrowdWorld, TheFingerIsIgnoredWhileAnotherSubLevelIsCurrent) {
  Selector& selector = Build(2);
  flow->current = world.CreateObject("Other");
  const int before = selector.WinCounter;
  // Every face is pressed, so the targets, at least six, are among them.
  for (const CrowdFace* face : selector.crowd()) {
    Press(face->transform().position());
    Release(face->transform().position());
  }
  EXPECT_EQ(selector.WinCounter, before);
}

class ShippedCrowds : public MiniGameWorld, public ::testing::WithParamInterface<const char*> {};

// Plays each shipped crowd once per picture, with the stored index choosing the target, so that no
// picture is left untried.
TEST_P(ShippedCrowds, TheBotFindsEveryTargetOfEveryPicture) {
  const nlohmann::json record = Crowd(GetParam());
  const int pictures = static_cast<int>(record.at("sprites").size());
  minigames::SelectorSolver solver;
  for (int i = 0; i < pictures; ++i) {
    SCOPED_TRACE(i);
    // A new flow starts the win count at zero for each picture.
    flow = std::make_unique<CountingFlow>();
    engine::Prefs::SetInt(Selector::kLevelKey, i);
    engine::GameObject* level =
        world.Instantiate([&](engine::Transform* parent) { return minigames::BuildSelectorLevel(record, parent); });
    ASSERT_TRUE(solver.Handles(*level));
    PlaySolver(solver, *level, false, 60 * 20);
    EXPECT_EQ(flow->wins, 1);
    // After the last picture the index wraps to 0.
    EXPECT_EQ(engine::Prefs::GetInt(Selector::kLevelKey), (i + 1) % pictures);
    world.DestroyImmediate(level);
    Frame();
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedCrowds, ::testing::Values("find_family.json", "find_fantasy.json"));

}  // namespace
}  // namespace minigames_test
