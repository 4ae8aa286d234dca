#pragma once
// The seam between the engine and a platform: a window with a GPU renderer,
// or a headless stepper with scripted input. The game loop is the same for all.
#include <string>

namespace engine {

class World;

class Backend {
 public:
  virtual ~Backend() = default;

  // Called once before the first frame (after the first scene is registered).
  virtual bool Start(World& /*world*/) { return true; }
  // Feeds this frame's input and system events into the world (after the
  // world's Input::BeginFrame). Returns false when the app should quit.
  virtual bool PumpEvents(World& world) = 0;
  // Seconds of real time this frame covers.
  virtual double FrameDelta() = 0;
  // Draws the frame, between LateUpdate and the end-of-frame work.
  virtual void Present(World& world) = 0;
  // Waits out the rest of the frame so an idle screen never spins the CPU.
  virtual void Pace(World& /*world*/) {}
  // Called once after the last frame.
  virtual void Shutdown(World& /*world*/) {}
};

struct LoopOptions {
  long long maxFrames = -1;     // -1: until the backend or the game asks to quit
  bool backendStarted = false;  // the caller already ran Backend::Start
};

// Runs frames until quit. Returns the number of frames run. In a browser it
// hands the loop to the page and never returns: the world, the backend and
// whatever the frames use must not live on the caller's stack.
long long RunGameLoop(World& world, Backend& backend, const LoopOptions& options = {});

}  // namespace engine
