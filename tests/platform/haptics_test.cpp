// Desktop haptics: every pattern is a plain log line and a timestamped entry in the recent list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/desktop_haptics.h"
#include "platform_test_support.h"

namespace {

using platform::DesktopHaptics;
using platform::HapticPattern;

// Plays patterns on DesktopHaptics and checks both traces they leave: a log line and an entry in
// Recent(). Entries are stamped with a clock that moves only through Tick(), so the tests choose
// the exact times.
class HapticsTest : public platform_test::QuietTest {};

TEST_F(HapticsTest, EachPatternIsLoggedByNameAndRecordedWithItsTime) {
  DesktopHaptics haptics;
  engine::LogCapture log;
  const std::vector<HapticPattern> patterns{HapticPattern::LightImpact, HapticPattern::MediumImpact,
                                            HapticPattern::HeavyImpact, HapticPattern::Success, HapticPattern::Failure};
  for (HapticPattern p : patterns) {
    haptics.Play(p);
    haptics.Tick(0.25);
  }
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"haptics: light impact", "haptics: medium impact",
                                                   "haptics: heavy impact", "haptics: success", "haptics: failure"}));
  ASSERT_EQ(haptics.Recent().size(), patterns.size());
  for (std::size_t i = 0; i < patterns.size(); ++i) {
    EXPECT_EQ(haptics.Recent()[i].pattern, patterns[i]);
    // Play comes before Tick in each round, so the stamps are 0, 0.25, 0.5, 0.75 and 1.0, and the
    // clock ends at 1.25.
    EXPECT_DOUBLE_EQ(haptics.Recent()[i].realTime, 0.25 * static_cast<double>(i));
  }
  EXPECT_DOUBLE_EQ(haptics.Now(), 1.25);
}

TEST_F(HapticsTest, RecentListKeepsOnlyTheNewest) {
  DesktopHaptics haptics;
  // Three more than fit, played at times 0, 1, 2 and so on: the entries from 0, 1 and 2 fall out,
  // leaving 3.0 at the front.
  const std::size_t played = DesktopHaptics::kRecentCapacity + 3;
  for (std::size_t i = 0; i < played; ++i) {
    haptics.Play(i + 1 == played ? HapticPattern::Success : HapticPattern::LightImpact);
    haptics.Tick(1.0);
  }
  ASSERT_EQ(haptics.Recent().size(), DesktopHaptics::kRecentCapacity);
  EXPECT_DOUBLE_EQ(haptics.Recent().front().realTime, 3.0);
  EXPECT_EQ(haptics.Recent().back().pattern, HapticPattern::Success);
}

}  // namespace
