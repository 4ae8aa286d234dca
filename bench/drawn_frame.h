#pragma once
// A drawn steady frame, timed in its three parts: the step (the level's logic), an empty
// clear-and-present of the same surface (the floor a draw is compared with), and the scene's
// draw. Every drawn benchmark reports the same counters: logic_us, draw_ms, draw_vs_empty_draw.
#include <benchmark/benchmark.h>

#include <chrono>

namespace bench {

template <typename Step, typename EmptyDraw, typename Draw>
void TimeDrawnFrames(benchmark::State& state, Step&& step, EmptyDraw&& emptyDraw, Draw&& draw) {
  using Clock = std::chrono::steady_clock;
  using Seconds = std::chrono::duration<double>;
  double logic = 0, empty = 0, drawn = 0;
  for (auto _ : state) {
    const auto t1 = Clock::now();
    step();
    const auto t2 = Clock::now();
    emptyDraw();
    const auto t3 = Clock::now();
    draw();
    const auto t4 = Clock::now();
    logic += Seconds(t2 - t1).count();
    empty += Seconds(t3 - t2).count();
    drawn += Seconds(t4 - t3).count();
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["logic_us"] = logic * 1e6 / n;
  state.counters["draw_ms"] = drawn * 1e3 / n;
  state.counters["draw_vs_empty_draw"] = drawn / empty;
}

}  // namespace bench
