// The island scene checks what it reads from the store: a bad index or cost is reported in one
// line with the key and both values, and the player can still build.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "engine/store/prefs.h"
#include "meta/island/filler_object.h"
#include "meta/island/island.h"
#include "tests/island/island_test_support.h"

namespace {

struct BadValue {
  const char* name;
  const char* key;
  std::variant<int, std::string> value;
  const char* warning;
  int part;  // the part being built once the scene is up
  int cost;  // what that part still asks
};

void PrintTo(const BadValue& row, std::ostream* out) { *out << row.name; }

class IslandStoredValues : public testing::TestWithParam<BadValue> {};

TEST_P(IslandStoredValues, TheIslandStillBuildsAndTheValueIsReportedOnce) {
  const BadValue& row = GetParam();
  island_test::IslandWorld w;
  engine::Prefs::SetInt("COINS", 100);
  if (const int* i = std::get_if<int>(&row.value))
    engine::Prefs::SetInt(row.key, *i);
  else
    engine::Prefs::SetString(row.key, std::get<std::string>(row.value));
  engine::LogCapture log;
  w.Build({island_test::MakeIsland("isle", {10, 20, 30})});
  w.SettleBounce();
  ASSERT_EQ(std::max(w.island(0)._activePartIndex, 0), row.part);
  FillerObject& object = w.object(0, static_cast<std::size_t>(row.part));
  EXPECT_TRUE(object._isActive);
  EXPECT_EQ(object._currentCost, row.cost);
  w.Press(w.OpenWater());
  w.HoldFrames(2, w.OpenWater());
  w.Release(w.OpenWater());
  EXPECT_EQ(object._currentCost, std::max(row.cost - 3, 0));
  EXPECT_EQ(log.Count(row.warning), 1) << row.warning;
  EXPECT_EQ(log.Count("store: "), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, IslandStoredValues,
    testing::Values(BadValue{"PartPastTheLast", "isleCurrentObjectIndex", 99,
                             "\"isleCurrentObjectIndex\" is 99, outside -1 to 2; using 2", 2, 30},
                    BadValue{"PartBelowTheFirst", "isleCurrentObjectIndex", -7,
                             "\"isleCurrentObjectIndex\" is -7, outside -1 to 2; using -1", 0, 10},
                    BadValue{"CostAbovePrice", "isleCurrentObjectCost", 9999,
                             "\"isleCurrentObjectCost\" is 9999, outside 0 to 10; using 10", 0, 10},
                    BadValue{"TextForTheIsland", "CurrentIslandIndex", std::string("second"),
                             "\"CurrentIslandIndex\" holds the text \"second\" where a whole number belongs; using 0",
                             0, 10}),
    [](const testing::TestParamInfo<BadValue>& row) { return std::string(row.param.name); });

}  // namespace
