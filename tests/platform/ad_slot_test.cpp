// Advert loads fill at the configured rate, and a load that comes back empty is retried later.
#include <gtest/gtest.h>

#include "engine/random/random.h"
#include "platform/ad_slot.h"

namespace {

using platform::AdSlot;

// Runs load after load (each shown advert closing at once, each empty load retried) and returns
// the share of loads that filled.
double FilledShare(double rate, int loads) {
  engine::Random::InitState(20240611);
  AdSlot slot(rate);
  slot.Start();
  int filled = 0;
  for (int i = 0; i < loads; ++i) {
    if (slot.IsLoaded()) {
      ++filled;
      EXPECT_TRUE(slot.Take());
      slot.Finished();
    } else {
      slot.Tick(AdSlot::kNoFillRetrySeconds);
    }
  }
  return static_cast<double>(filled) / loads;
}

TEST(AdSlot, FillsAtTheConfiguredRate) {
  EXPECT_EQ(FilledShare(1.0, 200), 1.0);
  EXPECT_EQ(FilledShare(0.0, 200), 0.0);
  // 4000 loads put 0.05 beyond five standard deviations; a draw compared the wrong way round
  // would give 0.8 or 0.3.
  EXPECT_NEAR(FilledShare(0.2, 4000), 0.2, 0.05);
  EXPECT_NEAR(FilledShare(0.7, 4000), 0.7, 0.05);
}

TEST(AdSlot, EmptyLoadIsRetriedOnlyAfterTheRetryDelay) {
  engine::Random::InitState(7);
  AdSlot slot(0.5);
  slot.Start();
  for (int shown = 0; slot.IsLoaded() && shown < 100; ++shown) {
    slot.Take();
    slot.Finished();
  }
  ASSERT_FALSE(slot.IsLoaded()) << "no empty load in 100";
  int retries = 0;
  while (!slot.IsLoaded() && retries < 100) {
    // Just short of the delay nothing may change, whatever the draws would say.
    for (int i = 0; i < 10; ++i) slot.Tick((AdSlot::kNoFillRetrySeconds - 0.01) / 10);
    ASSERT_FALSE(slot.IsLoaded()) << "retry " << retries;
    slot.Tick(0.01);
    ++retries;
  }
  EXPECT_TRUE(slot.IsLoaded());
}

TEST(AdSlot, TakenAdvertIsGoneUntilItFinishes) {
  AdSlot slot(1.0);
  EXPECT_FALSE(slot.IsLoaded()) << "nothing loads before the SDK starts the slot";
  slot.Start();
  ASSERT_TRUE(slot.Take());
  EXPECT_FALSE(slot.IsLoaded());
  EXPECT_FALSE(slot.Take());
  slot.Tick(10);
  EXPECT_FALSE(slot.IsLoaded());
  slot.Finished();
  EXPECT_TRUE(slot.IsLoaded());
}

}  // namespace
