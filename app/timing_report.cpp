/*
 * Passes the loop's calls on to the wrapped backend and reads its clocks around them. The first
 * event pump starts the totals for the run, each present counts a frame and either extends the
 * current scene's span or replaces it, and shutdown prints what is still open. Points in time are
 * epoch seconds, which other processes can compare, while durations come from the steady clock,
 * which no clock change can bend.
 */
#include "app/timing_report.h"

#include <fmt/format.h>

#include <ctime>

#include "engine/core/world.h"

namespace {

double EpochSeconds() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

double ProcessCpuSeconds() {
  timespec t{};
  if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t) != 0) return 0;
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

bool TimingReport::PumpEvents(engine::World& world) {
  if (!looping_) {
    // The loop starts with its first frame's events.
    looping_ = true;
    loopStart_ = std::chrono::steady_clock::now();
    cpuAtStart_ = ProcessCpuSeconds();
  }
  return inner_.PumpEvents(world);
}

void TimingReport::Present(engine::World& world) {
  // The inner present goes first, so the times read below include its cost.
  inner_.Present(world);
  ++frames_;
  const double now = EpochSeconds();
  if (frames_ == 1) out_ << fmt::format("FIRST_PRESENT {:.6f}", now) << std::endl;
  const std::string& scene = world.activeSceneName();
  if (scenesPresented_.insert(scene).second) out_ << fmt::format("SCENE_PRESENT {} {:.6f}", scene, now) << std::endl;
  // The frame that shows a new scene also loaded it: the span starts after it,
  // and the last scene's span ends with the present before it.
  const auto at = std::chrono::steady_clock::now();
  const double cpu = ProcessCpuSeconds();
  if (scene != span_.scene) {
    EndSpan();
    // A span opens with zero frames: presents of A, A, A, B print A with 2 frames, timed from the
    // first A to the third.
    span_ = SceneSpan{scene, 0, at, at, cpu, cpu};
    return;
  }
  ++span_.frames;
  span_.end = at;
  span_.cpuEnd = cpu;
}

void TimingReport::EndSpan() {
  // An empty name means no span is open, as before the first scene or in a run without presents.
  if (span_.scene.empty()) return;
  out_ << fmt::format("SCENE_FRAMES {} {} LOOP_S {:.3f} CPU_S {:.3f}", span_.scene, span_.frames,
                      std::chrono::duration<double>(span_.end - span_.start).count(), span_.cpuEnd - span_.cpuStart)
       << std::endl;
  span_ = {};
}

void TimingReport::Shutdown(engine::World& world) {
  inner_.Shutdown(world);
  EndSpan();
  // Read after the inner shutdown, so these totals include its time and the last span does not.
  const double loop =
      looping_ ? std::chrono::duration<double>(std::chrono::steady_clock::now() - loopStart_).count() : 0;
  const double cpu = looping_ ? ProcessCpuSeconds() - cpuAtStart_ : 0;
  out_ << fmt::format("FRAMES {} LOOP_S {:.3f} CPU_S {:.3f}", frames_, loop, cpu) << std::endl;
}
