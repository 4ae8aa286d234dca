/*
 * Checks the reaction games' content from both ends: malformed records must be refused, and the
 * level templates must be playable. The first half hands each bad record to its reader and
 * compares the field named in the ContentError. The second half loads a template, builds it
 * through the builder its record names, looks up the solver for the built level and lets it play,
 * then compares the wins and losses counted by the flow. Builders and solvers come from registries
 * that have to be filled before a level is built.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/content/content_error.h"
#include "engine/store/prefs.h"
#include "game/seam/level_solver.h"
#include "game/seam/level_types.h"
#include "minigames/reaction/reaction_records.h"
#include "minigames/reaction/reaction_registration.h"
#include "minigames/reaction/swiper.h"
#include "tests/minigames/minigame_world.h"

namespace minigames_test {
namespace {

struct BadRecord {
  const char* name;
  std::function<void(const nlohmann::json&)> read;
  nlohmann::json record;
  // The path the error must carry; for a list entry it includes the index, counted from 0, as in
  // levels[1].left.
  const char* field;
};

// The wrappers drop the parsed data, so that three readers fit one signature; here it only matters
// whether they throw.
void ReadTap(const nlohmann::json& r) { minigames::ReadTapTapData(r); }
void ReadSwipe(const nlohmann::json& r) { minigames::ReadSwiperData(r); }
void ReadStop(const nlohmann::json& r) { minigames::ReadStopPlayData(r); }

const nlohmann::json kPair = {{"left", "Male"}, {"right", "Female"}};

class BadRecords : public ::testing::TestWithParam<BadRecord> {};

// The reader has to throw before FAIL is reached. Only ContentError is caught, so an exception of
// another type also fails the test.
TEST_P(BadRecords, AreRefusedNamingTheField) {
  const BadRecord& c = GetParam();
  try {
    c.read(c.record);
    FAIL() << "accepted";
  } catch (const engine::ContentError& e) {
    EXPECT_EQ(e.field(), c.field);
  }
}

// Each record breaks one rule and is otherwise acceptable, so the field named can only come from
// that rule. A new case should keep to this.
INSTANTIATE_TEST_SUITE_P(
    Reaction, BadRecords,
    ::testing::Values(
        BadRecord{"TapWithNoRounds", ReadTap, {{"Rounds", 0}, {"Stay", 0}, {"pictures", 3}}, "Rounds"},
        BadRecord{"TapWithNoPictures", ReadTap, {{"Rounds", 3}, {"Stay", 0}}, "pictures"},
        BadRecord{"TapStayingBackwards", ReadTap, {{"Rounds", 3}, {"Stay", -1}, {"pictures", 3}}, "Stay"},
        BadRecord{"SwipeWithNoLevels",
                  ReadSwipe,
                  {{"rounds", 5}, {"SwipeThreshold", 1}, {"levels", nlohmann::json::array()}},
                  "levels"},
        BadRecord{"SwipeWithAnUnknownGender",
                  ReadSwipe,
                  {{"rounds", 5}, {"SwipeThreshold", 1}, {"levels", {kPair, {{"left", "Robot"}, {"right", "Male"}}}}},
                  "levels[1].left"},
        BadRecord{"SwipeThatATapWouldFire",
                  ReadSwipe,
                  {{"rounds", 5}, {"SwipeThreshold", 0}, {"levels", {kPair}}},
                  "SwipeThreshold"},
        BadRecord{"SwipeWithMoreFacesThanThePoolHolds",
                  ReadSwipe,
                  {{"rounds", 40}, {"SwipeThreshold", 1}, {"levels", {kPair}}},
                  "rounds"},
        BadRecord{"StopWithOnePicture", ReadStop, {{"pictures", 1}, {"repetitions", 4}, {"Speed", 0.5}}, "pictures"},
        BadRecord{"StopTooFastToStop", ReadStop, {{"pictures", 4}, {"repetitions", 4}, {"Speed", 0.0}}, "Speed"}),
    [](const auto& p) { return std::string(p.param.name); });

// Every shipped template, played by its solver through the finger.
struct Shipped {
  const char* id;
  // Asks the solver to lose. Where a game cannot be lost, the expected result is still 1 win and 0
  // losses.
  bool lose;
  int wins;
  int losses;
};

class ShippedLevels : public MiniGameWorld, public ::testing::WithParamInterface<Shipped> {
 protected:
  // The solver registry is static and outlives a test, so it is emptied before registering and
  // again afterwards.
  ShippedLevels() {
    LevelSolvers::Clear();
    minigames::RegisterReactionLevels();
  }
  ~ShippedLevels() override { LevelSolvers::Clear(); }
};

TEST_P(ShippedLevels, TheBotPlaysThemThroughTheFinger) {
  const Shipped& c = GetParam();
  const nlohmann::json record = engine::LoadJsonFile(ContentDir() / "levels/templates" / (std::string(c.id) + ".json"));
  const std::string builder = record.at("builder");
  // The record's builder entry selects the function that creates the level; the solver is then
  // found from the finished object.
  engine::GameObject* level =
      world.Instantiate([&](engine::Transform* parent) { return LevelBuilders::Get(builder)(record, parent); });
  LevelSolver* solver = LevelSolvers::For(*level);
  ASSERT_NE(solver, nullptr);
  PlaySolver(*solver, *level, c.lose, 60 * 90);
  // The counts must match exactly, so a level that reports its win twice fails as well.
  EXPECT_EQ(flow->wins, c.wins);
  EXPECT_EQ(flow->losses, c.losses);
}

// tap_04, swipe_04 and stop_04 appear twice. The _ToLose suffix keeps their test names distinct,
// which GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Reaction, ShippedLevels,
                         ::testing::Values(Shipped{"tap_01", false, 1, 0}, Shipped{"tap_02", false, 1, 0},
                                           Shipped{"tap_03", false, 1, 0}, Shipped{"tap_04", false, 1, 0},
                                           Shipped{"tap_04", true, 1, 0},  // tapping cannot lose
                                           Shipped{"swipe_01", false, 1, 0}, Shipped{"swipe_02", false, 1, 0},
                                           Shipped{"swipe_03", false, 1, 0}, Shipped{"swipe_04", false, 1, 0},
                                           Shipped{"swipe_04", true, 0, 1}, Shipped{"stop_01", false, 1, 0},
                                           Shipped{"stop_02", false, 1, 0}, Shipped{"stop_03", false, 1, 0},
                                           Shipped{"stop_04", false, 1, 0},
                                           Shipped{"stop_04", true, 1, 0}),  // stopping cannot lose
                         [](const auto& p) { return std::string(p.param.id) + (p.param.lose ? "_ToLose" : ""); });

}  // namespace
}  // namespace minigames_test
