#pragma once
// Every platform service hands its results to the game on the main thread, from the frame loop:
// PlatformServices::Tick calls Tick on each service once a frame with the real seconds that
// passed (see PlatformFrameSystem). A desktop stand-in runs its clock there; a real SDK's adapter
// drains there the callbacks its SDK queued from its own threads.
namespace platform {

class MainThreadService {
 public:
  MainThreadService() = default;
  virtual ~MainThreadService() = default;
  MainThreadService(const MainThreadService&) = delete;
  MainThreadService& operator=(const MainThreadService&) = delete;

  virtual void Tick(double /*realSeconds*/) {}
};

// Deadlines in real seconds are reached with this much slack, so twenty frames of 0.05 s reach
// one second even though the sum of twenty 0.05s rounds a hair below 1.
inline constexpr double kTimeEpsilon = 1e-9;

}  // namespace platform
