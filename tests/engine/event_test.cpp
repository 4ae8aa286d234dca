/*
 * Pins down how the two callback lists treat repeated, self-removing and throwing handlers. Event
 * lets an exception out and skips the handlers after it, while SafeCallbackList logs it and
 * carries on.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/event.h"

using namespace engine;

TEST(EventTest, AHandlerAddedTwiceRunsTwiceAndRemoveTakesOneOut) {
  Event<int> e;
  std::vector<int> got;
  auto h = [&](int v) { got.push_back(v); };
  const ListenerId first = e.Add(h);
  e.Add(h);
  e.Invoke(7);
  EXPECT_EQ(got, (std::vector<int>{7, 7}));
  // An id stands for one registration, so a second removal finds nothing, and the other copy of
  // the handler stays.
  EXPECT_TRUE(e.Remove(first));
  EXPECT_FALSE(e.Remove(first));
  e.Invoke(8);
  EXPECT_EQ(got, (std::vector<int>{7, 7, 8}));
}

// The first Invoke runs both handlers and the second only the one left, so 2 + 1 = 3. The removal
// must not make the running Invoke skip the second handler.
TEST(EventTest, HandlersMayUnsubscribeThemselvesWhileRaised) {
  Event<> e;
  int calls = 0;
  ListenerId self = 0;
  self = e.Add([&] {
    ++calls;
    e.Remove(self);
  });
  e.Add([&] { ++calls; });
  e.Invoke();
  e.Invoke();
  EXPECT_EQ(calls, 3);
}

TEST(EventTest, PlainEventStopsAtAThrowingHandler) {
  Event<> e;
  int after = 0;
  e.Add([] { throw std::runtime_error("x"); });
  e.Add([&] { ++after; });
  EXPECT_THROW(e.Invoke(), std::runtime_error);
  EXPECT_EQ(after, 0);
}

TEST(SafeCallbackListTest, AnExceptionInOneCallbackDoesNotStopTheOthers) {
  Log::SetQuiet(true);
  LogCapture log;
  SafeCallbackList<int> list("OnShow");
  std::vector<int> order;
  list.Add([&](int) { order.push_back(1); });
  list.Add([&](int) {
    order.push_back(2);
    throw std::runtime_error("bad listener");
  });
  list.Add([&](int) { order.push_back(3); });
  list.Invoke(0);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  // The log line carries both the list's name and the exception's message.
  EXPECT_TRUE(log.Contains("OnShow"));
  EXPECT_TRUE(log.Contains("bad listener"));
}
