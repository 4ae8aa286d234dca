// Stored values are checked when they are read: whatever a key holds, the level starts and can
// be won, and a bad value is reported in one line naming the key and both values.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "game_fixture.h"
#include "ui/framework/ui_window.h"
#include "ui/screens/victory_screen.h"

namespace {

using engine::Prefs;
using Stored = std::variant<int, float, std::string>;

// One bad stored value and what should follow from it. The warning is matched as part of a log
// line, which lets the tier rows stop at "beyond the" and not depend on how long the tier list is.
struct BadValue {
  const char* name;
  const char* key;
  Stored value;
  const char* warning;
  int multiLevel = 0;  // where the level stands, when the bad key is another one
  int levelAfterWin = 1;
  int showLevelAfterWin = 1;
  int wins = 1;  // sub-levels left in the row the level starts on
};

// Found by the test library through argument lookup; without it a failing row would print as raw
// bytes.
void PrintTo(const BadValue& row, std::ostream* out) { *out << row.name; }

struct StoredValuesTest : GameFixture, testing::WithParamInterface<BadValue> {};

TEST_P(StoredValuesTest, TheLevelStartsAndWinsAndTheValueIsReportedOnce) {
  const BadValue& row = GetParam();
  // Written before the bad value, so a row whose key is "multi_level" overwrites it and every
  // other row keeps a valid position.
  Prefs::SetInt("multi_level", row.multiLevel);
  std::visit(
      [&row](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        // The setter follows the type held in the variant, so text really is stored as text under
        // a key the game reads as a number. That mismatch is what the text rows test.
        if constexpr (std::is_same_v<T, int>)
          Prefs::SetInt(row.key, v);
        else if constexpr (std::is_same_v<T, float>)
          Prefs::SetFloat(row.key, v);
        else
          Prefs::SetString(row.key, v);
      },
      row.value);

  // Capture has to start before the load, since stored values are read and reported while the game
  // starts.
  engine::LogCapture log;
  LoadGame();
  ASSERT_NE(Gamemanager::Instance.get(), nullptr);
  ASSERT_NE(gm().currentLevel, nullptr) << "no level was placed";
  EXPECT_TRUE(gm().currentLevel->activeInHierarchy());
  // Plays all but the last sub-level. With wins at 3 this runs twice and the win below finishes
  // the row; with the default 1 it doesn't run at all.
  for (int won = 1; won < row.wins; ++won) {
    gm().Win();
    Seconds(2.5);  // the camera travels to the next sub-level
  }
  gm().Win();
  Seconds(1.6);
  EXPECT_TRUE(VictoryScreen::instance->gameObject().activeSelf());
  // For SubLevelPastTheRow, 99 becomes 0 in row 1, three wins finish that row, and the position
  // ends at 2. A position already at the top limit is expected to stay there.
  EXPECT_EQ(Prefs::GetInt("multi_level"), row.levelAfterWin);
  EXPECT_EQ(Prefs::GetInt("show_level"), row.showLevelAfterWin);

  EXPECT_EQ(log.Count(row.warning), 1) << "expected once: " << row.warning;
  // Together with the check above, this proves that no second value was reported. The next one
  // leaves off the first letter to match both "Exception" and "exception".
  EXPECT_EQ(log.Count("store: "), 1);
  EXPECT_EQ(log.Count("xception"), 0);
}

// One below the largest int, so adding one to an accepted value still fits: 2147483646 + 1 is
// 2147483647.
constexpr int kMax = 2147483646;

INSTANTIATE_TEST_SUITE_P(
    Keys, StoredValuesTest,
    testing::Values(
        BadValue{"NegativeMultiLevel", "multi_level", -5, "\"multi_level\" is -5, outside 0 to 2147483646; using 0",
                 -5},
        BadValue{"HighestMultiLevel", "multi_level", 2147483647,
                 "\"multi_level\" is 2147483647, outside 0 to 2147483646; using 2147483646", 2147483647, kMax, 1, 3},
        BadValue{"TextForMultiLevel", "multi_level", std::string("seven"),
                 "\"multi_level\" holds the text \"seven\" where a whole number belongs; using 0", 0},
        BadValue{"SubLevelPastTheRow", "current_multi_level", 99,
                 "\"current_multi_level\" is 99, beyond the 3 sub-levels in its row; using 0", 1, 2, 1, 3},
        BadValue{"NegativeSubLevel", "current_multi_level", -1,
                 "\"current_multi_level\" is -1, beyond the 1 sub-levels in its row; using 0"},
        BadValue{"HighestShowLevel", "show_level", 2147483647,
                 "\"show_level\" is 2147483647, outside 0 to 2147483646; using 2147483646", 0, 1, kMax},
        BadValue{"NegativeTier", "PROGRESSION_INDEX", -1, "\"PROGRESSION_INDEX\" is -1, beyond the"},
        BadValue{"TierPastTheList", "PROGRESSION_INDEX", 999, "\"PROGRESSION_INDEX\" is 999, beyond the"},
        BadValue{"TextForTheFill", "PROGRESSION_PERCENTAGE", std::string("half"),
                 "\"PROGRESSION_PERCENTAGE\" holds the text \"half\" where a number belongs; using 0"},
        BadValue{"FillAboveFull", "PROGRESSION_PERCENTAGE", 7.5f, "\"PROGRESSION_PERCENTAGE\" is 7.5, outside 0 to 1"}),
    [](const testing::TestParamInfo<BadValue>& row) { return std::string(row.param.name); });

}  // namespace
