/*
 * Checks how the data directory is chosen from the environment, one case per row of kCases. Each
 * test sets XDG_DATA_HOME and HOME through ScopedEnv, asks for the directory and has the old
 * values put back on leaving.
 */
#include "engine/store/data_directory.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "store_test_support.h"

namespace {

// Sets or unsets an environment variable for one test and puts it back after.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied into a string, as the pointer from getenv may not survive the setenv or unsetenv
    // below.
    if (const char* old = getenv(name)) old_ = old;
    // Null unsets the variable, while an empty string sets it to empty; the cases use both.
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  // No value means the variable was unset before, which differs from set but empty.
  std::optional<std::string> old_;
};

struct DirectoryCase {
  const char* name;
  const char* xdgDataHome;
  const char* home;
  const char* expected;
};

const DirectoryCase kCases[] = {
    {"XdgWins", "/xdg/data", "/home/ada", "/xdg/data/parents"},
    {"EmptyXdgFallsBackToHome", "", "/home/ada", "/home/ada/.local/share/parents"},
    {"RelativeXdgIsIgnored", "data", "/home/ada", "/home/ada/.local/share/parents"},
    {"NoXdg", nullptr, "/home/ada", "/home/ada/.local/share/parents"},
    {"NothingSetUsesTheWorkingDirectory", nullptr, nullptr, "parents"},
};

class DataDirectoryTest : public testing::TestWithParam<DirectoryCase> {};

TEST_P(DataDirectoryTest, FollowsXdgThenHome) {
  ScopedEnv xdg("XDG_DATA_HOME", GetParam().xdgDataHome);
  ScopedEnv home("HOME", GetParam().home);
  EXPECT_EQ(engine::DefaultDataDirectory("parents"), std::filesystem::path(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Environments, DataDirectoryTest, testing::ValuesIn(kCases), store_test::CaseName{});

}  // namespace
