// The shipped level lists are the game's pacing: the family puzzle is the
// spine, every level type is met on its own before it shares a row, and rows
// of several sub-levels mix types.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/flow/level_catalogue.h"

namespace {

constexpr const char* kFamily = "family";
// Only the developer's test mode places it; a player never meets it.
constexpr const char* kTestOnly = "test_buttons";

// PARENTS_CONTENT_DIR comes from the build, so the tests read the content files themselves and not
// a copy made for testing.
const std::filesystem::path kLevels = std::filesystem::path(PARENTS_CONTENT_DIR) / "levels";

// A missing file leaves the stream failed, and parsing it throws, so a list or template that can't
// be opened fails the test instead of passing as empty.
nlohmann::json Read(const std::filesystem::path& file) { return nlohmann::json::parse(std::ifstream(file)); }

// A level's type is the "builder" named in its template, not a prefix of its id. The static map
// outlives a single test, so each template is parsed once per process however many rows and
// variants use it. A template without "builder" throws from at().
std::string BuilderOf(const std::string& id) {
  static std::map<std::string, std::string> builders;
  auto found = builders.find(id);
  if (found == builders.end())
    found = builders.emplace(id, Read(kLevels / "templates" / (id + ".json")).at("builder")).first;
  return found->second;
}

// The expected types come from the templates folder and not from a fixed list, so adding a
// template with a new builder makes every variant fail until it places that type. Each entry is
// reopened as its stem plus ".json": tap_01.json gives the id tap_01 and is read under that name
// again.
std::set<std::string> PlayerFacingTypes() {
  std::set<std::string> types;
  for (const auto& file : std::filesystem::directory_iterator(kLevels / "templates"))
    types.insert(BuilderOf(file.path().stem().string()));
  types.erase(kTestOnly);
  return types;
}

using Row = std::vector<std::string>;

// The variant is an index into kVariantFiles and isn't range-checked here. "MultiLevels" must be
// an array of arrays of template ids, or the conversion throws.
std::vector<Row> ListOf(int variant) {
  return Read(kLevels / LevelCatalogue::kVariantFiles[variant]).at("MultiLevels").get<std::vector<Row>>();
}

// The result runs parallel to the rows, so index i means the same row in both. A set folds
// repeats: two templates of one builder give a set of size 1, which is how the mixing test spots
// them.
std::vector<std::set<std::string>> RowTypes(const std::vector<Row>& rows) {
  std::vector<std::set<std::string>> types;
  for (const Row& row : rows) {
    std::set<std::string>& of = types.emplace_back();
    for (const std::string& id : row) of.insert(BuilderOf(id));
  }
  return types;
}

class ShippedList : public ::testing::TestWithParam<int> {
 protected:
  const std::vector<Row> rows_ = ListOf(GetParam());
  const std::vector<Row>& Rows() const { return rows_; }
};

TEST_P(ShippedList, OpensWithThreeFamilyLevelsAndKeepsTheFamilyWithinEveryThreeRows) {
  const std::vector<std::set<std::string>> rows = RowTypes(Rows());
  // Fatal on purpose: the loop below indexes rows 0 to 2 without checking.
  ASSERT_GE(rows.size(), 60u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(Rows()[i].size(), 1u) << "row " << i;
    EXPECT_EQ(rows[i], std::set<std::string>{kFamily}) << "row " << i;
  }
  // A sliding window of three rows. With family rows at 2 and 5 every window between them holds
  // one; at 2 and 6 the window 3 to 5 fails. Adding 2 to i, not taking 2 from the unsigned size,
  // keeps the bound from wrapping on a short list.
  for (std::size_t i = 0; i + 2 < rows.size(); ++i) {
    const bool family = rows[i].count(kFamily) || rows[i + 1].count(kFamily) || rows[i + 2].count(kFamily);
    EXPECT_TRUE(family) << "rows " << i << " to " << i + 2 << " hold no family level";
  }
}

TEST_P(ShippedList, MeetsEveryTypeAloneBeforeItSharesARow) {
  std::set<std::string> met;
  for (std::size_t i = 0; i < Rows().size(); ++i) {
    const Row& row = Rows()[i];
    for (const std::string& id : row) {
      const std::string type = BuilderOf(id);
      if (!met.count(type)) {
        EXPECT_EQ(row.size(), 1u) << type << " is first met in the shared row " << i;
      }
      // Inserted even after a failed check, so a type that first appears in a shared row is
      // reported once, not again in each later row.
      met.insert(type);
    }
  }
  // Equality works both ways: it fails for a type the list never places and for the test-only type
  // if it slips in.
  EXPECT_EQ(met, PlayerFacingTypes());
}

TEST_P(ShippedList, RowsOfSeveralSubLevelsMixTypes) {
  const std::vector<std::set<std::string>> types = RowTypes(Rows());
  for (std::size_t i = 0; i < Rows().size(); ++i) {
    const std::size_t length = Rows()[i].size();
    EXPECT_LE(length, 3u) << "row " << i;
    // Two different types are enough in a row of three: A, A, B passes, while A, A fails.
    if (length > 1) {
      EXPECT_GE(types[i].size(), 2u) << "row " << i << " repeats one type";
    }
  }
}

// The name ends at the first dot because test names may hold only letters, digits and underscores.
// Without a dot, find gives npos and the whole name is kept.
std::string VariantName(const ::testing::TestParamInfo<int>& info) {
  const std::string file = LevelCatalogue::kVariantFiles[info.param];
  return file.substr(0, file.find('.'));
}

INSTANTIATE_TEST_SUITE_P(Variants, ShippedList, ::testing::Values(0, 1, 2), VariantName);

}  // namespace
