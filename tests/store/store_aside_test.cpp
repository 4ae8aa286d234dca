/*
 * Checks how a damaged store file gets out of the way: AsidePath picks a free name beside it from
 * the date and time, and MoveAside renames the file and reports failure through an error code.
 */
#include "engine/store/store_aside.h"

#include <gtest/gtest.h>

#include <ctime>

#include "store_test_support.h"

namespace {

using engine::store_aside::AsidePath;
namespace fs = std::filesystem;

class StoreAsideTest : public store_test::StoreTest {
 protected:
  // 2024-03-05 07:08:09 local time.
  static std::chrono::system_clock::time_point When() {
    std::tm local{};
    // The tm fields count years from 1900 and months from 0, so 124 and 2 mean March 2024.
    local.tm_year = 2024 - 1900;
    local.tm_mon = 2;
    local.tm_mday = 5;
    local.tm_hour = 7;
    local.tm_min = 8;
    local.tm_sec = 9;
    // With -1, mktime works out itself whether summer time applies; a fixed value could shift the
    // hour in some time zones.
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
  }
};

TEST_F(StoreAsideTest, NameCarriesTheLocalDateAndTime) {
  EXPECT_EQ(AsidePath(StoreFile(), When()), Folder() / "prefs.db.corrupt-20240305-070809");
}

TEST_F(StoreAsideTest, ACounterIsAddedWhileTheNameIsTaken) {
  store_test::WriteBytes(Folder() / "prefs.db.corrupt-20240305-070809", "first");
  EXPECT_EQ(AsidePath(StoreFile(), When()), Folder() / "prefs.db.corrupt-20240305-070809-1");
  // A folder takes the name just as a file does, so the counter goes on from 1 to 2.
  fs::create_directory(Folder() / "prefs.db.corrupt-20240305-070809-1");
  EXPECT_EQ(AsidePath(StoreFile(), When()), Folder() / "prefs.db.corrupt-20240305-070809-2");
}

TEST_F(StoreAsideTest, MoveAsideKeepsTheBytesAndFailsCleanlyForAMissingFile) {
  store_test::WriteBytes(StoreFile(), "damaged");
  std::error_code error;
  const fs::path aside = engine::store_aside::MoveAside(StoreFile(), error);
  ASSERT_FALSE(error) << error.message();
  EXPECT_FALSE(fs::exists(StoreFile()));
  EXPECT_EQ(store_test::ReadBytes(aside), "damaged");

  // The code was clear after the first move, so the error seen next comes from this call, which
  // also returns an empty path.
  EXPECT_TRUE(engine::store_aside::MoveAside(Folder() / "missing.db", error).empty());
  EXPECT_TRUE(error);
}

}  // namespace
