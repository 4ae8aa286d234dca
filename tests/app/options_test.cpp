/*
 * Pins down the command line: which values are read, which are refused and what holds when nothing
 * is given. Every test goes through Parse, which builds an argv as main would get it and returns
 * the options together with an error text. An empty error means success, so tests that expect good
 * input look at it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/options.h"

using parents::ParseOptions;

namespace {

// The first entry stands for the program's name, so real arguments start at index 1. The list has
// no null at its end, unlike main's, so argc alone marks where it stops. Its pointers lead into
// args, which does not outlive the call.
parents::ParseResult Parse(std::vector<std::string> args) {
  std::vector<const char*> argv{"parents"};
  for (const auto& a : args) argv.push_back(a.c_str());
  return ParseOptions(static_cast<int>(argv.size()), argv.data());
}

TEST(OptionsTest, ReadsEveryKindOfValue) {
  const auto r = Parse({"--headless",
                        "--frames",
                        "120",
                        "--seed",
                        "7",
                        "--time-scale",
                        "0.5",
                        "--size",
                        "720x1280",
                        "--remote",
                        "HalfBreedsABTest=2",
                        "--variant",
                        "1",
                        "--data-dir",
                        "/tmp/x",
                        "--reset",
                        "--dump-store",
                        "--ad-events",
                        "close-first",
                        "--ad-fill",
                        "0",
                        "--review-fault",
                        "launch"});
  // Stops here on an error, since the values below would then only add noise.
  ASSERT_TRUE(r.error.empty()) << r.error;
  const parents::Options& o = r.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 120);
  EXPECT_EQ(o.seed, 7u);
  EXPECT_DOUBLE_EQ(o.timeScale, 0.5);
  EXPECT_EQ(o.width, 720);
  EXPECT_EQ(o.height, 1280);
  ASSERT_EQ(o.remote.size(), 1u);
  // The text splits at the equals sign into a key and a whole number; the bad cases below cover a
  // missing sign, an empty key and a value that is no number.
  EXPECT_EQ(o.remote[0], (std::pair<std::string, int>{"HalfBreedsABTest", 2}));
  EXPECT_EQ(o.variant, 1);
  EXPECT_EQ(o.dataDir, "/tmp/x");
  EXPECT_TRUE(o.reset);
  EXPECT_TRUE(o.dumpStore);
  EXPECT_EQ(o.adEvents, "close-first");
  EXPECT_DOUBLE_EQ(o.adFillRate, 0.0);
  EXPECT_EQ(o.reviewFault, platform::ReviewFault::LaunchFails);
  // These options already have a value in the long command line, so their other spellings get one
  // of their own; the word never means the same rate as 0.
  EXPECT_DOUBLE_EQ(Parse({"--ad-fill", "never"}).options.adFillRate, 0.0);
  EXPECT_DOUBLE_EQ(Parse({"--ad-fill", "0.3"}).options.adFillRate, 0.3);
  EXPECT_EQ(Parse({"--review-fault", "request"}).options.reviewFault, platform::ReviewFault::RequestFails);
}

// Pairs a command line with the option its error must name. An option given last without its
// value, such as a lone --frames, is an error too.
TEST(OptionsTest, BadInputNamesTheOption) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
      {{"--bogus"}, "--bogus"},
      {{"--frames"}, "--frames"},
      {{"--frames", "ten"}, "--frames"},
      {{"--frames", "-3"}, "--frames"},
      {{"--size", "540"}, "--size"},
      {{"--size", "0x960"}, "--size"},
      {{"--remote", "HalfBreedsABTest"}, "--remote"},
      {{"--remote", "=2"}, "--remote"},
      {{"--remote", "Key=two"}, "--remote"},
      {{"--time-scale", "-1"}, "--time-scale"},
      {{"--ad-events", "sometimes"}, "--ad-events"},
      {{"--autoplay-lose-rate", "2"}, "--autoplay-lose-rate"},
      {{"--ad-fill"}, "--ad-fill"},
      {{"--ad-fill", "1.5"}, "--ad-fill"},
      {{"--ad-fill", "sometimes"}, "--ad-fill"},
      {{"--review-fault", "dialog"}, "--review-fault"},
      // Not finite, or so fast the first frame's fixed steps would never end.
      {{"--time-scale", "inf"}, "--time-scale"},
      {{"--time-scale", "nan"}, "--time-scale"},
      {{"--time-scale", "1e9"}, "--time-scale"},
      {{"--time-scale", "1e400"}, "--time-scale"},
      {{"--time-scale", "100.5"}, "--time-scale"},
      {{"--autoplay-lose-rate", "nan"}, "--autoplay-lose-rate"},
      {{"--autoplay-lose-rate", "-inf"}, "--autoplay-lose-rate"},
  };
  for (const auto& [args, option] : cases) {
    // An empty error contains no option name, so this also fails when bad input is accepted.
    const auto r = Parse(args);
    EXPECT_NE(r.error.find(option), std::string::npos) << args[0] << ": " << r.error;
  }
}

// Both values sit on the edge of their range: 100 passes where 100.5 is refused, and a lose rate
// of 1 passes where 2 is refused.
TEST(OptionsTest, TheFastestTimeScaleIsAccepted) {
  const auto r = Parse({"--time-scale", "100", "--autoplay-lose-rate", "1"});
  ASSERT_TRUE(r.error.empty()) << r.error;
  EXPECT_DOUBLE_EQ(r.options.timeScale, 100);
}

TEST(OptionsTest, DefaultsAreAPortraitWindow) {
  const auto r = Parse({});
  EXPECT_TRUE(r.error.empty());
  EXPECT_FALSE(r.options.headless);
  EXPECT_EQ(r.options.width, 540);
  EXPECT_EQ(r.options.height, 960);
  // With no --frames given the value is -1, which can't be mistaken for a frame count.
  EXPECT_EQ(r.options.frames, -1);
  EXPECT_DOUBLE_EQ(r.options.adFillRate, 1.0);
  EXPECT_EQ(r.options.reviewFault, platform::ReviewFault::None);
}

}  // namespace
