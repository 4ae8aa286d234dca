/*
 * Runs tweens on a world stepped by fixed frames and compares the tweened value with the one its
 * duration, loops, delay and ease call for. The tweens move only when the world's frames run, so
 * every test starts one, lets a counted time pass and then reads the value. Ending is covered too:
 * by completion, by Kill and by the destruction of the object.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/tween/tweens.h"

using namespace engine;

namespace {

constexpr double kFrame = 1 / 60.0;

struct TweenTest : ::testing::Test {
  TweenTest() : object(world.CreateObject("o")) { Log::SetQuiet(true); }
  void Seconds(double s) {
    // Rounds to the nearest whole frame, as a quotient just under a whole number would otherwise
    // lose one: 0.25 s must give 15 frames, even if the division yields 14.999.
    for (int i = 0; i < static_cast<int>(s / kFrame + 0.5); ++i) world.Frame(kFrame);
  }
  World world;
  GameObject* object;
  Transform& t() { return object->transform(); }
};

TEST_F(TweenTest, MoveReachesItsTargetAndCallsOnCompleteOnce) {
  int completions = 0;
  Tweens::Move(t(), {4, 2, 0}, 0.5f)->OnComplete([&] { ++completions; });
  Seconds(0.25);
  // At half time out-quad gives 1 - 0.5 * 0.5 = 0.75, so x should be near 3 on its way from 0 to
  // 4.
  const float midway = t().position().x;
  EXPECT_GT(midway, 2.f);  // out-quad is past half at half time
  EXPECT_LT(midway, 4.f);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(t().position().x, 4.f);
  EXPECT_FLOAT_EQ(t().position().y, 2.f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(TweenSystem::Current().ActiveCount(), 0u);
}

TEST_F(TweenTest, PunchScaleSettlesBackOnItsStart) {
  t().SetLocalScale({1, 1, 1});
  auto tween = Tweens::PunchScale(t(), {0.3f, 0.3f, 0}, 0.4f, 6, 0.5f);
  float peak = 1;
  // Thirty frames are 0.5 s, a little more than the 0.4 s punch, so both the peak and the settled
  // end fall inside the loop.
  for (int i = 0; i < 30; ++i) {
    world.Frame(kFrame);
    peak = std::max(peak, t().localScale().x);
  }
  EXPECT_GT(peak, 1.1f);
  EXPECT_FLOAT_EQ(t().localScale().x, 1.f);
  EXPECT_FLOAT_EQ(t().localScale().z, 1.f);
  EXPECT_FALSE(tween->IsPlaying());
}

TEST_F(TweenTest, YoyoWithEvenLoopsEndsWhereItStartedAndOddLoopsAtTheTarget) {
  struct Case {
    int loops;
    float end;
  };
  // Two loops go 0 to 1 and back to 0; three add another way up and end at 1. The scale is reset
  // before each case, as the tween starts from the current value.
  for (Case c : {Case{2, 0.f}, Case{3, 1.f}, Case{1, 1.f}}) {
    t().SetLocalScale({0, 0, 0});
    Tweens::Scale(t(), 1.f, 0.2f)->SetLoops(c.loops, LoopType::Yoyo);
    Seconds(0.2 * c.loops + 0.1);
    EXPECT_FLOAT_EQ(t().localScale().x, c.end) << c.loops << " loops";
  }
}

TEST_F(TweenTest, RestartLoopJumpsBackToTheStart) {
  t().SetPosition({0, 0, 0});
  Tweens::MoveX(t(), 10.f, 0.2f)->SetLoops(-1, LoopType::Restart)->SetEase(Ease::Linear);
  Seconds(0.3);  // half way through the second loop
  // One loop takes 12 frames, about 0.83 per frame, so the margin of 0.5 allows less than one
  // frame of error.
  EXPECT_NEAR(t().position().x, 5.f, 0.5f);
}

TEST_F(TweenTest, RealTimeTweenRunsAtTimeScaleZero) {
  world.time().SetTimeScale(0);
  float game = 0, real = 0;
  Tweens::Float([&] { return game; }, [&](float v) { game = v; }, 1.f, 0.1f);
  // The two tweens differ only in SetUpdate(true), which makes this one follow real time.
  Tweens::Float([&] { return real; }, [&](float v) { real = v; }, 1.f, 0.1f)->SetUpdate(true);
  Seconds(0.2);
  EXPECT_EQ(game, 0.f);
  EXPECT_EQ(real, 1.f);
}

TEST_F(TweenTest, KillRewindAndRestart) {
  t().SetPosition({0, 0, 0});
  auto tween = Tweens::MoveX(t(), 10.f, 1.f)->SetEase(Ease::Linear);
  // Keeps the tween after it completes, so that IsComplete can still be asked of it below.
  tween->SetAutoKill(false);
  Seconds(0.5);
  tween->Rewind();
  EXPECT_FLOAT_EQ(t().position().x, 0.f);
  EXPECT_FALSE(tween->IsPlaying());
  Seconds(0.2);
  EXPECT_FLOAT_EQ(t().position().x, 0.f);  // rewound tweens stay paused
  tween->Restart();
  EXPECT_TRUE(tween->IsPlaying());
  Seconds(1.1);
  EXPECT_FLOAT_EQ(t().position().x, 10.f);
  EXPECT_TRUE(tween->IsComplete());

  bool completed = false;
  auto killed = Tweens::MoveX(t(), 0.f, 1.f)->OnComplete([&] { completed = true; });
  Seconds(0.1);
  killed->Kill();
  const float where = t().position().x;
  // Only 0.9 s of the tween were left, so 1.2 s would have shown both further movement and the
  // completion call.
  Seconds(1.2);
  EXPECT_FLOAT_EQ(t().position().x, where);
  EXPECT_FALSE(completed);
}

TEST_F(TweenTest, DelayHoldsTheStartValueUntilTheTweenRuns) {
  t().SetPosition({0, 0, 0});
  Tweens::MoveX(t(), 1.f, 0.1f)->SetDelay(0.2f);
  t().SetPosition({5, 0, 0});  // moved before the delay ends: the tween starts from here
  // The delay takes 0.2 s and half of the 0.1 s move follows. A start value of 0, taken at
  // creation, would leave x below 1, so a value between 1 and 5 proves the late start.
  Seconds(0.25);
  EXPECT_LT(t().position().x, 5.f);
  EXPECT_GT(t().position().x, 1.f);
}

TEST_F(TweenTest, ATweenDiesWithItsObject) {
  Tweens::Move(t(), {1, 1, 1}, 1.f);
  world.Destroy(object);
  // The tween would last a full second, so after 0.1 s it can only be gone because its object is.
  Seconds(0.1);
  EXPECT_EQ(TweenSystem::Current().ActiveCount(), 0u);
}

}  // namespace
