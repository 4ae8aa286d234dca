// The bot's tally by level type, from the real bot playing the real flow: a
// sub-level counts under its template's builder, once per attempt, and its
// result lands in the column the bot's choice and the level's end say.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/content/content_error.h"
#include "engine/store/prefs.h"
#include "game/autoplay/autoplay_bot.h"
#include "game/scenes/saga_map_scene.h"
#include "tests/game/game_fixture.h"

void PrintTo(const TypeCounts& c, std::ostream* os) { *os << DescribeType("", c); }

namespace {

struct TallyCase {
  const char* name;
  std::vector<std::vector<std::string>> rows;  // template ids
  double loseRate;
  int levels;  // levels to win, with loseRate 0
  int losses;  // fail screens to see, with loseRate 1
  TypeTally expected;
};

void PrintTo(const TallyCase& c, std::ostream* os) { *os << c.name; }

const char* const kGuess = "image_guess_001";

struct AutoplayTally : GameFixture, ::testing::WithParamInterface<TallyCase> {
  AutoplayTally() {
    const TallyCase& c = GetParam();
    LevelCatalogue catalogue = Catalogue({});
    catalogue.templates[kGuess] = engine::LoadJsonFile(std::filesystem::path(PARENTS_CONTENT_DIR) /
                                                       "levels/templates" / (std::string(kGuess) + ".json"));
    MultiLevelsData list;
    for (const std::vector<std::string>& ids : c.rows) {
      MultiLevel row;
      row.ids = ids;
      for (const std::string& id : ids) row.levels.push_back(catalogue.TemplateFor(id));
      list.MultiLevels.push_back(row);
    }
    catalogue.variants = {list, list, list};
    LevelCatalogue::Install(std::move(catalogue));
    // The real map between levels: the bot goes on from it to the next one.
    world->RegisterScene(Scenes::kSagaMap, BuildSagaMapScene);
    bot = world->CreateObject("AutoplayBot")->AddComponent<AutoplayBot>();
    bot->levelsToPlay = c.levels;
    bot->loseRate = c.loseRate;
    bot->bonusAcceptRate = 0;
    bot->stuckAfterSeconds = 30;
  }

  // One frame as the game loop runs it: the bot's finger lands first.
  void Frame() {
    world->input().BeginFrame();
    bot->FeedInput(world->input());
    world->Frame(1.0 / 60.0);
  }

  AutoplayBot* bot = nullptr;
};

TEST_P(AutoplayTally, CountsEachSubLevelUnderItsType) {
  const TallyCase& c = GetParam();
  LoadGame();
  for (int frame = 0; frame < 60 * 60 * 4; ++frame) {
    const AutoplaySummary& s = bot->summary();
    if (s.complete || (c.losses > 0 && s.lost >= c.losses)) break;
    Frame();
  }
  const AutoplaySummary& s = bot->summary();
  ASSERT_EQ(s.stuck, 0);
  if (c.losses > 0) {
    ASSERT_EQ(s.lost, c.losses) << "the run got that far";
  } else {
    ASSERT_TRUE(s.complete) << "the run got that far";
  }
  EXPECT_EQ(s.types, c.expected);
}

const std::string kButtons = test_level::kBuilder;

INSTANTIATE_TEST_SUITE_P(
    , AutoplayTally,
    ::testing::Values(
        // Every sub-level of every row, each under its own builder's name.
        TallyCase{"WinningCountsEveryRowsSubLevels",
                  {{"test"}, {"test", kGuess, "test"}, {kGuess}},
                  0, 3, 0, {{kButtons, {3, 3, 0, 0}}, {"image_guess", {2, 2, 0, 0}}}},
        // A row lost on its first sub-level is replayed from the start, and
        // the sub-level behind it is never reached.
        TallyCase{"LosingReplaysTheFirstSubLevel", {{"test", kGuess}}, 1, 1, 3, {{kButtons, {3, 0, 3, 0}}}},
        TallyCase{"AnImageGuessLostCountsUnderItsOwnType",
                  {{kGuess, "test"}}, 1, 1, 2, {{"image_guess", {2, 0, 2, 0}}}}),
    [](const ::testing::TestParamInfo<TallyCase>& param) { return std::string(param.param.name); });

}  // namespace
