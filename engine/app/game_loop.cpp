#include "engine/app/backend.h"

#include "engine/core/world.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {
namespace {

enum class Frame {
  Quit,  // asked to quit before the frame ran
  Ran,
  Last,  // ran, and asked to quit during it
};

Frame RunFrame(World& world, Backend& backend) {
  world.input().BeginFrame();
  if (!backend.PumpEvents(world) || world.application().quitRequested) return Frame::Quit;
  world.Step(backend.FrameDelta());
  backend.Present(world);
  world.EndFrame();
  return world.application().quitRequested ? Frame::Last : Frame::Ran;
}

#ifdef __EMSCRIPTEN__
// In a browser the page owns the loop and calls one frame per animation
// frame, which also paces it. The state lives on the heap for as long as the
// page does: the call that starts the loop never returns to its caller.
struct BrowserLoop {
  World& world;
  Backend& backend;
  LoopOptions options;
  long long frames = 0;
};

void BrowserFrame(void* arg) {
  auto& loop = *static_cast<BrowserLoop*>(arg);
  const Frame frame = RunFrame(loop.world, loop.backend);
  if (frame != Frame::Quit) ++loop.frames;
  if (frame == Frame::Ran && (loop.options.maxFrames < 0 || loop.frames < loop.options.maxFrames)) return;
  emscripten_cancel_main_loop();
  loop.backend.Shutdown(loop.world);
}
#endif

}  // namespace

long long RunGameLoop(World& world, Backend& backend, const LoopOptions& options) {
  if (!options.backendStarted && !backend.Start(world)) return 0;
#ifdef __EMSCRIPTEN__
  emscripten_set_main_loop_arg(BrowserFrame, new BrowserLoop{world, backend, options}, 0, true);
  return 0;  // not reached
#else
  long long frames = 0;
  while (options.maxFrames < 0 || frames < options.maxFrames) {
    const Frame frame = RunFrame(world, backend);
    if (frame == Frame::Quit) break;
    ++frames;
    if (frame == Frame::Last) break;
    backend.Pace(world);
  }
  backend.Shutdown(world);
  return frames;
#endif
}

}  // namespace engine
