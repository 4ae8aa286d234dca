// Every test binary runs headless, however it is started (ctest, by hand, a
// debugger): no window, no sound device, identical software pixels. A value
// already set in the environment wins.
#include <cstdlib>

namespace {

const bool kHeadless = [] {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
  return true;
}();

}  // namespace
