#include "app/timing_report.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace {

struct SilentBackend : engine::Backend {
  bool PumpEvents(engine::World&) override { return true; }
  double FrameDelta() override { return 1.0 / 60; }
  void Present(engine::World&) override {}
};

std::vector<std::string> LinesStarting(const std::string& text, const std::string& prefix) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.rfind(prefix, 0) == 0) out.push_back(line.substr(0, line.find(" LOOP_S")));
  return out;
}

// A scene's frame count leaves out the frame that loaded it, so CPU per
// frame of one level is not swollen by its load; the last scene is closed
// when the loop ends.
TEST(TimingReportTest, EachSceneCountsItsFramesAfterTheOneThatLoadedIt) {
  engine::World world;
  world.RegisterScene("Splash", [] {});
  world.RegisterScene("Level", [] {});
  SilentBackend inner;
  std::ostringstream out;
  TimingReport timed(inner, out);
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      timed.PumpEvents(world);
      timed.Present(world);
    }
  };
  world.LoadSceneNow("Splash");
  frames(5);
  world.LoadSceneNow("Level");
  frames(3);
  timed.Shutdown(world);

  EXPECT_EQ(LinesStarting(out.str(), "SCENE_FRAMES"),
            (std::vector<std::string>{"SCENE_FRAMES Splash 4", "SCENE_FRAMES Level 2"}));
  EXPECT_EQ(LinesStarting(out.str(), "SCENE_PRESENT").size(), 2u);
  EXPECT_EQ(LinesStarting(out.str(), "FRAMES"), (std::vector<std::string>{"FRAMES 8"}));
}

}  // namespace
