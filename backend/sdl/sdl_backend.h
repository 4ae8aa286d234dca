#pragma once
// The game in a window: SDL video, a GPU renderer (software when there is no
// GPU), mouse, touch and keys, and frame pacing that sleeps.
#include <SDL.h>

#include <memory>
#include <string>

#include "backend/sdl/sdl_input.h"
#include "backend/sdl/sdl_render_device.h"
#include "engine/app/backend.h"

namespace engine {

struct SdlBackendOptions {
  int width = 540;  // window size in points; the screen is the drawable size in pixels
  int height = 960;
  std::string title = "Parents";
  bool softwareRenderer = false;  // skip the GPU (CI, Xvfb)
  bool vsync = true;
  bool redrawAlways = false;  // draw every frame, even one that shows nothing new (to measure drawing)
};

class SdlBackend : public Backend {
 public:
  explicit SdlBackend(SdlBackendOptions options = {});
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  bool Start(World& world) override;
  bool PumpEvents(World& world) override;
  double FrameDelta() override;
  void Present(World& world) override;
  void Pace(World& world) override;
  void Shutdown(World& world) override;

  // One event; false when it asks the app to end.
  bool HandleEvent(World& world, const SDL_Event& event);

  SDL_Window* window() const { return window_; }
  SdlRenderDevice* device() const { return device_.get(); }
  bool usingSoftwareRenderer() const { return software_; }
  long long presentedFrames() const { return presented_; }
  bool backgrounded() const { return backgrounded_; }
  bool hidden() const { return hidden_; }  // hidden or minimised: nothing is drawn

 private:
  bool CreateRenderer();
  void RefreshSizes(World& world);
  void SetPaused(World& world, bool paused);
  // While the app is in the background nothing is drawn: wait for the way back.
  bool WaitForForeground(World& world);

  SdlBackendOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlRenderDevice> device_;
  SdlInputTranslator translator_;
  bool software_ = false;
  bool videoStarted_ = false;
  bool backgrounded_ = false;
  bool hidden_ = false;
  bool mustRedraw_ = true;  // the window's contents may be gone: draw the next frame whatever it shows
  static constexpr int kHiddenWakeMs = 250;
  bool paused_ = false;
  Uint64 frameStart_ = 0;
  Uint64 lastFrame_ = 0;
  long long presented_ = 0;
};

}  // namespace engine
