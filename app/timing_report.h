#pragma once
// `--report-timing`: lines anyone can time the game by, without a patched
// build. Wraps the backend the loop runs on and prints
//   FIRST_PRESENT <epoch seconds>          after the first present
//   SCENE_PRESENT <scene> <epoch seconds>  after each scene's first present
//   SCENE_FRAMES <scene> <n> LOOP_S <seconds> CPU_S <seconds>
//                                          when a scene gives way, and for the
//                                          last one when the loop ends: its
//                                          frames after the first (so its load
//                                          is left out), e.g. CPU per frame of
//                                          one level alone
//   FRAMES <n> LOOP_S <seconds> CPU_S <seconds>   when the loop ends
// Headless, a frame is "presented" when its draw step is done (the headless
// backend draws only for screenshots).
#include <chrono>
#include <ostream>
#include <set>
#include <string>

#include "engine/app/backend.h"

class TimingReport : public engine::Backend {
 public:
  TimingReport(engine::Backend& inner, std::ostream& out) : inner_(inner), out_(out) {}

  bool Start(engine::World& world) override { return inner_.Start(world); }
  bool PumpEvents(engine::World& world) override;
  double FrameDelta() override { return inner_.FrameDelta(); }
  void Present(engine::World& world) override;
  void Pace(engine::World& world) override { inner_.Pace(world); }
  void Shutdown(engine::World& world) override;

 private:
  // A scene's frames from just after its first present to the last one.
  struct SceneSpan {
    std::string scene;
    long long frames = 0;
    std::chrono::steady_clock::time_point start, end;
    double cpuStart = 0, cpuEnd = 0;
  };
  void EndSpan();

  engine::Backend& inner_;
  std::ostream& out_;
  bool looping_ = false;
  std::chrono::steady_clock::time_point loopStart_;
  double cpuAtStart_ = 0;
  long long frames_ = 0;
  std::set<std::string, std::less<>> scenesPresented_;
  SceneSpan span_;
};

// Seconds of CPU this process has used, every thread counted.
double ProcessCpuSeconds();
