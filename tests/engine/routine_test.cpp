/*
 * Drives coroutine routines through a World one frame at a time and checks when each kind of wait
 * resumes them. A routine started on the host behaviour ends with that behaviour, while one given
 * to the world's StartAsync is tied to no behaviour here. The small routines report through
 * references to locals of the test, so those locals must live as long as the routine may still
 * run. Expected values are counted in frames of a sixtieth of a second, with the first step
 * already run inside StartRoutine.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/world.h"

using namespace engine;

namespace {

constexpr double kFrame = 1 / 60.0;

class Host : public Behaviour {};

struct RoutineTest : ::testing::Test {
  RoutineTest() {
    Log::SetQuiet(true);
    host = world.CreateObject("host")->AddComponent<Host>();
    // One frame passes before the test body, so the host is past its first frame when routines
    // start on it.
    world.Frame(kFrame);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(kFrame);
  }
  World world;
  // Borrowed from the world, which creates and destroys it.
  Host* host;
};

Routine Steps(std::vector<int>& log) {
  log.push_back(1);
  co_await NextFrame();
  log.push_back(2);
  co_await NextFrame();
  log.push_back(3);
}

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenOneStepPerFrame) {
  std::vector<int> log;
  host->StartRoutine(Steps(log));
  EXPECT_EQ(log, std::vector<int>{1});
  // The first frame resumes the routine once, giving 2; the next gives 3 and ends it, and the
  // spare frames show that a finished routine leaves the count at zero.
  Frames(1);
  EXPECT_EQ(log, (std::vector<int>{1, 2}));
  Frames(5);
  EXPECT_EQ(log, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(world.routines().Count(), 0u);
}

// The awaiter is taken by value so that it lives in the routine's own frame for the whole wait;
// done is a reference to the caller's flag.
Routine Wait(WaitAwaiter w, bool& done) {
  co_await std::move(w);
  done = true;
}

TEST_F(RoutineTest, GameSecondsStopAtTimeScaleZeroWhileRealSecondsStillEnd) {
  world.time().SetTimeScale(0);
  bool game = false, real = false, delay = false;
  host->StartRoutine(Wait(Seconds(0.5), game));
  host->StartRoutine(Wait(RealSeconds(0.5), real));
  // Delay counts in milliseconds, so 500 is the same half second as the other two waits.
  world.StartAsync(Wait(Delay(500), delay));
  Frames(40);  // 0.67 s of real time
  EXPECT_FALSE(game);
  EXPECT_TRUE(real);
  EXPECT_TRUE(delay);
  world.time().SetTimeScale(1);
  // Game time stood still until here, so the game wait needs its full half second now; 40 frames
  // give 0.67 s.
  Frames(40);
  EXPECT_TRUE(game);
}

TEST_F(RoutineTest, GameSecondsEndOnTheFirstFrameAtOrPastTheDeadline) {
  bool done = false;
  host->StartRoutine(Wait(Seconds(0.1), done));
  Frames(5);  // 0.083 s
  EXPECT_FALSE(done);
  Frames(1);  // 0.1 s
  EXPECT_TRUE(done);
}

Routine Nested(std::vector<int>& log) {
  log.push_back(1);
  co_await Steps(log);
  log.push_back(4);
}

// Nested logs 1 and the child logs its own 1 before StartRoutine returns. Later frames bring 2 and
// 3, and 4 can only follow once the child has ended.
TEST_F(RoutineTest, AwaitingAChildRunsItToItsEnd) {
  std::vector<int> log;
  host->StartRoutine(Nested(log));
  Frames(3);
  EXPECT_EQ(log, (std::vector<int>{1, 1, 2, 3, 4}));
}

Routine Forever(int& ticks) {
  for (;;) {
    ++ticks;
    co_await NextFrame();
  }
}

TEST_F(RoutineTest, RoutinesStopWithTheirBehaviourAndOnDeactivation) {
  int ticks = 0;
  host->StartRoutine(Forever(ticks));
  Frames(2);
  // One tick comes from StartRoutine itself and one from each of the two frames: 1 + 2 = 3.
  EXPECT_EQ(ticks, 3);
  host->gameObject().SetActive(false);
  Frames(2);
  EXPECT_EQ(ticks, 3);
  host->gameObject().SetActive(true);  // a routine does not come back by itself
  Frames(2);
  EXPECT_EQ(ticks, 3);

  host->StartRoutine(Forever(ticks));
  world.Destroy(&host->gameObject());  // still ticks in this frame; gone after it
  Frames(3);
  // The second routine ticks at its start (4) and in the frame that carries out the destroy (5),
  // then no more.
  EXPECT_EQ(ticks, 5);
  EXPECT_EQ(world.routines().Count(), 0u);
}

// No routine outlives its object: a behaviour's routine that is waiting (on any kind of wait)
// when a scene load destroys the behaviour never resumes, and its locals are destroyed with it.
class Reader : public Behaviour {
 public:
  int level = 7;
  Routine ReadLevelAfter(WaitAwaiter wait, std::vector<int>& read, std::shared_ptr<int> held) {
    co_await wait;
    read.push_back(level);  // `this` must still be alive here
    (void)held;
  }
};

TEST_F(RoutineTest, ABehavioursRoutineEndsWithItWhenASceneLoadDestroysIt) {
  world.RegisterScene("First", [] {});
  world.RegisterScene("Second", [] {});
  // Every kind of wait gets a pass of its own, with a new reader, because each may be held in a
  // different place while it is pending.
  for (WaitAwaiter wait : {Delay(1), RealSeconds(0.001), Seconds(0.001), NextFrame()}) {
    world.LoadSceneNow("First");
    Reader* reader = world.CreateObject("reader")->AddComponent<Reader>();
    std::vector<int> read;
    auto held = std::make_shared<int>(0);
    reader->StartRoutine(reader->ReadLevelAfter(wait, read, held));
    // One count is the test's and the other is the routine's by-value parameter, so the count
    // shows whether the routine's frame still exists.
    EXPECT_EQ(held.use_count(), 2);
    world.LoadSceneNow("Second");
    // Five milliseconds of wall time and then three frames outlast every wait in the list, so a
    // routine that had survived the load would have resumed by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Frames(3);
    EXPECT_TRUE(read.empty()) << "resumed after its behaviour was destroyed";
    EXPECT_EQ(held.use_count(), 1) << "the routine's frame outlived its behaviour";
    EXPECT_EQ(world.routines().Count(), 0u);
  }
}

TEST_F(RoutineTest, StopAllRoutinesFromInsideARoutineStopsAtItsNextWait) {
  int after = 0;
  // The lambda captures nothing and takes what it needs as parameters: those are copied into the
  // coroutine's frame, whereas captures would stay in the lambda object.
  auto selfStop = [](Host* h, int& count) -> Routine {
    h->StopAllRoutines();
    ++count;  // the current step still finishes
    co_await NextFrame();
    ++count;
  };
  host->StartRoutine(selfStop(host, after));
  Frames(3);
  EXPECT_EQ(after, 1);
}

Routine Throws() {
  co_await NextFrame();
  throw std::runtime_error("routine failure");
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutineAndIsLogged) {
  LogCapture log;
  int ticks = 0;
  host->StartRoutine(Throws());
  host->StartRoutine(Forever(ticks));
  Frames(3);
  EXPECT_TRUE(log.Contains("host"));
  EXPECT_TRUE(log.Contains("routine failure"));
  // One tick at the start and three from the frames; the failure of the other routine cost this
  // one no step.
  EXPECT_EQ(ticks, 4);
  EXPECT_EQ(world.routines().Count(), 1u);
}

TEST_F(RoutineTest, EndOfFrameAndFixedStepWaits) {
  std::vector<std::string> order;
  auto eof = [](std::vector<std::string>& o) -> Routine {
    co_await EndOfFrame();
    o.push_back("end");
  };
  auto fixed = [](std::vector<std::string>& o, World& w) -> Routine {
    const long long before = w.time().fixedStepCount();
    co_await FixedStep();
    o.push_back(w.time().fixedStepCount() == before + 1 ? "fixed+1" : "fixed?");
  };
  host->StartRoutine(eof(order));
  host->StartRoutine(fixed(order, world));
  // Step runs the frame's work without its end, so the two waits can be told apart: only the fixed
  // one may have resumed before EndFrame is called.
  world.Step(0.02);
  EXPECT_EQ(order, std::vector<std::string>{"fixed+1"});
  world.EndFrame();
  EXPECT_EQ(order, (std::vector<std::string>{"fixed+1", "end"}));
}

TEST_F(RoutineTest, UntilChecksOncePerFrame) {
  int value = 0;
  bool done = false;
  // The condition reads value by reference on each check. It is 1, 2 and then 3 when the frames
  // run, so only the third frame lets the routine go on.
  host->StartRoutine(Wait(Until([&] { return value >= 3; }), done));
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(done);
    ++value;
    Frames(1);
  }
  EXPECT_TRUE(done);
}

}  // namespace
