// The desktop analytics client: accepted events land in the outbox in order with the session and
// the custom dimension of their moment; anything the backend would refuse is logged and dropped.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/store/persistent_store.h"
#include "platform/desktop_analytics_client.h"
#include "platform_test_support.h"

namespace {

using platform::DesktopAnalyticsClient;
using platform::OutboxEvent;

// Drives a DesktopAnalyticsClient over an in-memory store and reads the results back through
// Events(), DumpOutbox() and the captured log. The fixture builds a new store and client for each
// test, so sequence numbers, session and current dimension start over. A dimension applies to the
// events added after it is set, so the order of calls decides what each stored event carries.
// Refusals surface as log lines, not as exceptions.
const std::vector<std::string> kDimensions{"CONTROL", "HALF_BREEDS_1", "HALF_BREEDS_2"};

class AnalyticsClientTest : public platform_test::QuietTest {
 protected:
  std::unique_ptr<engine::PersistentStore> store_ = engine::PersistentStore::InMemory();
  // Must stay below store_: members are built in declaration order and destroyed in reverse, so
  // the database exists before the client takes it and outlives it.
  DesktopAnalyticsClient client_{store_->Database(), kDimensions};
};

TEST_F(AnalyticsClientTest, KeepsEventsInOrderWithTheirSessionValueAndDimension) {
  client_.AddDesignEvent("session:start");
  client_.SetCustomDimension01("HALF_BREEDS_1");
  client_.AddDesignEvent("level:complete:1", 12.5f);
  client_.SetCustomDimension01("CONTROL");
  client_.AddDesignEvent("level:fail:2", 0.1f);

  const std::vector<OutboxEvent> events = client_.Events();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].identifier, "session:start");
  EXPECT_EQ(events[1].identifier, "level:complete:1");
  EXPECT_EQ(events[2].identifier, "level:fail:2");
  EXPECT_LT(events[0].sequence, events[1].sequence);
  EXPECT_LT(events[1].sequence, events[2].sequence);
  EXPECT_FALSE(events[0].value);
  // 12.5 is exact in binary, so the float passed in equals this double; 0.1f widened to double
  // would not equal 0.1.
  EXPECT_EQ(events[1].value, 12.5);
  // Added before any dimension was set, so it holds no value at all; later calls don't change
  // events already stored.
  EXPECT_EQ(events[0].customDimension01, std::nullopt);
  EXPECT_EQ(events[1].customDimension01, "HALF_BREEDS_1");
  EXPECT_EQ(events[2].customDimension01, "CONTROL");
  for (const OutboxEvent& e : events) {
    EXPECT_EQ(e.sessionId, client_.SessionId());
    EXPECT_GT(e.timeMs, 1'600'000'000'000) << "wall-clock milliseconds";
  }
}

TEST_F(AnalyticsClientTest, RefusedEventsAreLoggedAndNeverStored) {
  engine::LogCapture log;
  client_.AddDesignEvent("level::complete");
  client_.AddDesignEvent("level:complete:1", std::numeric_limits<float>::quiet_NaN());
  client_.AddDesignEvent("level:complete:1", std::numeric_limits<float>::infinity());
  // The same identifier without a value is accepted, which shows that the two calls above were
  // refused for their numbers alone.
  client_.AddDesignEvent("level:complete:1");
  ASSERT_EQ(client_.Events().size(), 1u);
  EXPECT_EQ(client_.Events()[0].value, std::nullopt);
  EXPECT_EQ(log.Count("dropped"), 3);
  EXPECT_TRUE(log.Contains("\"level::complete\" dropped: part 2 is empty"));
  EXPECT_TRUE(log.Contains("not a finite number"));
}

TEST_F(AnalyticsClientTest, UnconfiguredDimensionIsDroppedAndThePreviousOneStays) {
  client_.SetCustomDimension01("HALF_BREEDS_2");
  // Capturing starts after the accepted call, so the count of 2 below covers just the two refused
  // values; "control" is one of them because matching is case-sensitive.
  engine::LogCapture log;
  client_.SetCustomDimension01("HALF_BREEDS_3");
  client_.SetCustomDimension01("control");
  EXPECT_EQ(log.Count("custom dimension 01"), 2);
  EXPECT_TRUE(
      log.Contains("\"HALF_BREEDS_3\" dropped: the configured values are CONTROL, HALF_BREEDS_1, "
                   "HALF_BREEDS_2; it stays HALF_BREEDS_2"));
  EXPECT_EQ(client_.CustomDimension01(), "HALF_BREEDS_2");
  client_.AddDesignEvent("level:start:1");
  EXPECT_EQ(client_.Events().back().customDimension01, "HALF_BREEDS_2");
}

TEST_F(AnalyticsClientTest, EachLaunchHasItsOwnSessionAndTheSequenceCarriesOn) {
  client_.AddDesignEvent("first:launch");
  // A second client on the same database plays the part of the next launch: the session belongs to
  // the client, while the sequence continues from the stored events.
  DesktopAnalyticsClient relaunched(store_->Database(), kDimensions);
  relaunched.AddDesignEvent("second:launch");
  EXPECT_NE(relaunched.SessionId(), client_.SessionId());
  EXPECT_EQ(relaunched.SessionId().size(), 32u);

  const std::vector<OutboxEvent> events = relaunched.Events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].sessionId, client_.SessionId());
  EXPECT_EQ(events[1].sessionId, relaunched.SessionId());
  EXPECT_EQ(events[1].sequence, events[0].sequence + 1);
}

TEST_F(AnalyticsClientTest, DumpPrintsOneLinePerEventInOrder) {
  client_.AddDesignEvent("level:start:3");
  client_.SetCustomDimension01("CONTROL");
  client_.AddDesignEvent("level:complete:3", 0.1f);
  std::ostringstream out;
  client_.DumpOutbox(out);

  const std::string time = R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)";
  // An event without a value has no value= field, and 0.1f must print as 0.1, not as its widened
  // digits 0.100000001.
  const std::regex expected("#1 " + time + " session " + client_.SessionId() +
                            " level:start:3 dimension=none\n"
                            "#2 " +
                            time + " session " + client_.SessionId() +
                            " level:complete:3 value=0.1 dimension=CONTROL\n");
  EXPECT_TRUE(std::regex_match(out.str(), expected)) << out.str();
}

}  // namespace
