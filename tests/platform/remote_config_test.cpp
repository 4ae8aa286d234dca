// Remote numbers come from the JSON file, then command-line overrides; any trouble with the file
// costs one clear log line and leaves the game on its defaults.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop_publisher_sdk.h"
#include "platform_test_support.h"

namespace {

using platform::DesktopPublisherSdk;
using platform::PlatformOptions;
using platform::RemoteOverride;

struct RemoteCase {
  const char* name;
  std::optional<std::string> fileText;  // nullopt: no file
  std::vector<RemoteOverride> overrides;
  const char* key;
  int expected;
  const char* logFragment;  // nullptr: nothing may be logged as a warning
};

class RemoteConfigTest : public platform_test::QuietTest, public testing::WithParamInterface<RemoteCase> {
 protected:
  void SetUp() override {
    // mkdtemp replaces the XXXXXX in place, so it needs a writable buffer. folder_ is set only
    // after it succeeds, when pattern holds the real name of the new folder.
    std::string pattern = (std::filesystem::temp_directory_path() / "parents-remote-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    // The error_code overload reports a failed clean-up through its argument, so it does not throw
    // out of TearDown and fail a test that passed.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  std::filesystem::path folder_;
};

// Differs from every number in the table's files and overrides, so a result of -100 can only mean
// that the lookup fell back.
constexpr int kDefault = -100;

TEST_P(RemoteConfigTest, ReadsTheFileThenOverridesAndFallsBackToTheDefault) {
  const RemoteCase& c = GetParam();
  PlatformOptions options;
  options.readyDelaySeconds = 0;
  options.remoteConfigFile = folder_ / "remote_config.json";
  options.remoteOverrides = c.overrides;
  // The temporary stream is closed at the end of this statement, so the text is on disk before the
  // SDK is built. An empty string still creates a file, which is how EmptyFile differs from
  // MissingFile.
  if (c.fileText) std::ofstream(options.remoteConfigFile) << *c.fileText;

  std::vector<std::string> warnings;
  // Installed before the SDK is constructed, so a warning is caught whether it comes from the
  // constructor, Initialize, Tick or the read. Info lines are let through uncounted.
  const auto previous = engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
    if (level != engine::LogLevel::Info) warnings.emplace_back(line);
  });
  DesktopPublisherSdk sdk(options);
  sdk.Initialize();
  sdk.Tick(platform_test::kFrame);
  const int value = sdk.GetRemoteInt(c.key, kDefault);
  // The sink refers to the local warnings list, so it must be replaced before any ASSERT below can
  // return from the test.
  engine::Log::SetSink(previous);

  ASSERT_TRUE(sdk.IsReady());
  EXPECT_EQ(value, c.expected);
  if (!c.logFragment) {
    // front() is evaluated only when the check fails, which is when the list has an entry.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    return;
  }
  ASSERT_EQ(warnings.size(), 1u) << "one line per problem";
  EXPECT_NE(warnings[0].find(options.remoteConfigFile.string()), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[0].find(c.logFragment), std::string::npos) << warnings[0];
}

// Trouble with the whole file loses all its values, though overrides still apply; trouble with one
// value loses only that key. So 1.5 is skipped rather than rounded, the string "40" is not
// converted, and 3000000000 is refused because a 32-bit int ends at 2147483647. The last argument
// names each case, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemoteConfigTest,
    testing::Values(
        RemoteCase{"FileValue", R"({"level_cap": 40, "ads_every": 3})", {}, "level_cap", 40, nullptr},
        RemoteCase{"NegativeValue", R"({"offset": -2})", {}, "offset", -2, nullptr},
        RemoteCase{"MissingKey", R"({"level_cap": 40})", {}, "ads_every", kDefault, nullptr},
        RemoteCase{"OverrideBeatsFile", R"({"level_cap": 40})", {{"level_cap", 12}}, "level_cap", 12, nullptr},
        RemoteCase{"OverrideOfKeyNotInFile", R"({})", {{"ads_every", 5}}, "ads_every", 5, nullptr},
        RemoteCase{"LaterOverrideWins", R"({})", {{"ads_every", 5}, {"ads_every", 6}}, "ads_every", 6, nullptr},
        RemoteCase{"MissingFile", std::nullopt, {}, "level_cap", kDefault, "couldn't be read"},
        RemoteCase{
            "MissingFileStillTakesOverrides", std::nullopt, {{"level_cap", 9}}, "level_cap", 9, "couldn't be read"},
        RemoteCase{"Malformed", R"({"level_cap": 40)", {}, "level_cap", kDefault, "not valid JSON"},
        RemoteCase{"EmptyFile", "", {}, "level_cap", kDefault, "not valid JSON"},
        RemoteCase{"NotAnObject", "[40]", {}, "level_cap", kDefault, "one JSON object"},
        RemoteCase{
            "FractionIsSkipped", R"({"level_cap": 1.5, "ads_every": 3})", {}, "level_cap", kDefault, "\"level_cap\""},
        RemoteCase{
            "OtherKeysSurviveABadOne", R"({"level_cap": "40", "ads_every": 3})", {}, "ads_every", 3, "\"level_cap\""},
        RemoteCase{"TooBigForAnInt", R"({"level_cap": 3000000000})", {}, "level_cap", kDefault, "\"level_cap\""}),
    [](const testing::TestParamInfo<RemoteCase>& param) { return param.param.name; });

}  // namespace
