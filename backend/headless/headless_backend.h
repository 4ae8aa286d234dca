#pragma once
// Runs the game with no window: a fixed frame time, input from a replay
// script, and screenshots through an offscreen renderer when one is given.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "backend/headless/replay_script.h"
#include "engine/app/backend.h"

namespace engine {

struct HeadlessOptions {
  double frameSeconds = 1.0 / 60.0;
  int width = 540;  // the window's default size
  int height = 960;
  std::vector<ReplayStep> replay;
  std::filesystem::path screenshotDir = ".";
  // Takes a screenshot of the last drawn frame; null when no renderer exists.
  std::function<bool(World&, const std::filesystem::path&)> screenshot;
  // Draws a frame (offscreen). Null: nothing is drawn.
  std::function<void(World&)> draw;
  // Another input source fed every frame after the script (the autoplay bot).
  std::function<void(World&)> inputSource;
  // Prints "store" or "analytics" for a dump step.
  std::function<void(const std::string& what)> dump;
};

class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(HeadlessOptions options);

  bool Start(World& world) override;
  bool PumpEvents(World& world) override;
  double FrameDelta() override { return options_.frameSeconds; }
  void Present(World& world) override;

  bool replayFinished() const { return next_ >= options_.replay.size() && !dragging_; }
  int failedScreenshots() const { return failedScreenshots_; }

 private:
  glm::vec2 ToScreen(World& world, const ReplayPoint& p) const;
  // Runs steps until one has to wait for frames. Returns false on quit.
  bool RunSteps(World& world);
  void ContinueDrag(World& world);

  HeadlessOptions options_;
  std::size_t next_ = 0;
  int waitFrames_ = 0;
  std::string pendingScreenshot_;
  bool dragging_ = false;
  int dragFrame_ = 0;
  ReplayStep drag_;
  int failedScreenshots_ = 0;
};

}  // namespace engine
