// Callbacks come back on the ticking thread, a frame or more after they were posted, in the
// order they fall due.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/main_thread_queue.h"
#include "platform_test_support.h"

namespace {

using platform::MainThreadQueue;

// Posts callbacks with a delay in seconds and runs them by calling Tick() with the time passed.
// Callbacks run inside Tick(), on the thread that calls it, ordered by due time and then by
// posting order.
class MainThreadQueueTest : public platform_test::QuietTest {};

TEST_F(MainThreadQueueTest, RunsInDueOrderThenPostingOrder) {
  MainThreadQueue queue("test");
  std::vector<std::string> ran;
  queue.Post(0.2, [&] { ran.push_back("late"); });
  queue.Post(0.0, [&] { ran.push_back("first"); });
  queue.Post(0.0, [&] { ran.push_back("second"); });
  queue.Post(0.1, [&] { ran.push_back("middle"); });
  queue.Tick(0.05);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
  // The clock is now at 0.55, past both remaining delays; "middle" (0.1) runs before "late" (0.2)
  // although it was posted after it.
  queue.Tick(0.5);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "middle", "late"}));
  EXPECT_EQ(queue.Pending(), 0u);
}

TEST_F(MainThreadQueueTest, CallbackPostedDuringATickWaitsForTheNextOne) {
  MainThreadQueue queue("test");
  int followUps = 0;
  // The inner callback has no delay, yet it must wait for the next tick; otherwise a callback that
  // keeps reposting itself would never let Tick return.
  queue.Post(0, [&] { queue.Post(0, [&] { ++followUps; }); });
  queue.Tick(1.0);
  EXPECT_EQ(followUps, 0);
  queue.Tick(0.0);
  EXPECT_EQ(followUps, 1);
}

TEST_F(MainThreadQueueTest, ThrowingCallbackIsLoggedAndTheRestStillRun) {
  MainThreadQueue queue("publisher");
  engine::LogCapture log;
  int ran = 0;
  queue.Post(0, [] { throw std::runtime_error("boom"); });
  queue.Post(0, [&] { ++ran; });
  queue.Tick(0.05);
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(log.Contains("publisher")) << log.Lines().front();
  EXPECT_TRUE(log.Contains("boom"));
}

TEST_F(MainThreadQueueTest, PostFromAnotherThreadRunsOnTheTickingThread) {
  MainThreadQueue queue("test");
  std::thread::id ranOn;
  std::thread poster([&] { queue.Post(0, [&] { ranOn = std::this_thread::get_id(); }); });
  // Joining first guarantees that the callback is queued before the tick.
  poster.join();
  queue.Tick(0.05);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

}  // namespace
