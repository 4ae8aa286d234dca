#include "engine/app/backend.h"

#include "engine/core/world.h"

namespace engine {

long long RunGameLoop(World& world, Backend& backend, const LoopOptions& options) {
  if (!options.backendStarted && !backend.Start(world)) return 0;
  long long frames = 0;
  while (options.maxFrames < 0 || frames < options.maxFrames) {
    world.input().BeginFrame();
    if (!backend.PumpEvents(world) || world.application().quitRequested) break;
    world.Step(backend.FrameDelta());
    backend.Present(world);
    world.EndFrame();
    ++frames;
    if (world.application().quitRequested) break;
    backend.Pace(world);
  }
  backend.Shutdown(world);
  return frames;
}

}  // namespace engine
