// The outbox keeps its newest events up to its cap, says so once when it starts dropping, and
// commits each event with the room made for it, inside a caller's transaction too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/store/persistent_store.h"
#include "engine/store/sqlite_transaction.h"
#include "platform/analytics_outbox.h"
#include "platform_test_support.h"

namespace {

using platform::AnalyticsOutbox;
using platform::OutboxEvent;

OutboxEvent Event(int n) {
  return {0, 1'700'000'000'000 + n, "s", "level:complete:" + std::to_string(n), std::nullopt, "CONTROL"};
}

std::vector<std::int64_t> Sequences(const AnalyticsOutbox& outbox) {
  std::vector<std::int64_t> out;
  for (const OutboxEvent& e : outbox.ReadAll()) out.push_back(e.sequence);
  return out;
}

class AnalyticsOutboxTest : public platform_test::QuietTest {
 protected:
  std::unique_ptr<engine::PersistentStore> store_ = engine::PersistentStore::InMemory();
};

TEST_F(AnalyticsOutboxTest, PastItsCapTheOldestEventsMakeRoomWithOneLine) {
  engine::LogCapture log;
  AnalyticsOutbox outbox(store_->Database(), 5);
  for (int n = 1; n <= 5; ++n) outbox.Append(Event(n));
  EXPECT_EQ(log.Count("outbox is full"), 0);
  for (int n = 6; n <= 12; ++n) outbox.Append(Event(n));
  EXPECT_EQ(Sequences(outbox), (std::vector<std::int64_t>{8, 9, 10, 11, 12}));
  EXPECT_EQ(outbox.ReadAll().back().identifier, "level:complete:12");
  EXPECT_EQ(log.Count("outbox is full (5 events waiting)"), 1);

  // The next session's outbox on the same file keeps to the cap as well.
  AnalyticsOutbox later(store_->Database(), 5);
  later.Append(Event(13));
  EXPECT_EQ(Sequences(later), (std::vector<std::int64_t>{9, 10, 11, 12, 13}));
}

TEST_F(AnalyticsOutboxTest, AnEventAddedInsideACallersTransactionGoesWithIt) {
  AnalyticsOutbox outbox(store_->Database(), 3);
  for (int n = 1; n <= 3; ++n) outbox.Append(Event(n));
  {
    engine::Transaction abandoned(store_->Database());
    outbox.Append(Event(4));
  }  // rolled back: neither the event nor the room made for it
  EXPECT_EQ(Sequences(outbox), (std::vector<std::int64_t>{1, 2, 3}));
  {
    engine::Transaction kept(store_->Database());
    outbox.Append(Event(5));
    kept.Commit();
  }
  ASSERT_EQ(outbox.ReadAll().size(), 3u);
  EXPECT_EQ(outbox.ReadAll().back().identifier, "level:complete:5");
}

}  // namespace
