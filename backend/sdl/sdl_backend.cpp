/*
 * Runs the game in an SDL window and turns SDL events into input, pauses and redraw requests.
 * Start makes the window, the renderer and the device in that order, and Shutdown or the
 * destructor takes them down in reverse. In a frame, PumpEvents drains the event queue through
 * HandleEvent, FrameDelta measures the time since its last call and marks the start that Pace
 * counts from, and Present draws if there is something new. The hidden and backgrounded flags, set
 * by events, stop the drawing and make PumpEvents sleep outside a browser.
 */
#include "backend/sdl/sdl_backend.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/text/text_renderer.h"

namespace engine {

SdlBackend::SdlBackend(SdlBackendOptions options) : options_(std::move(options)) {}

SdlBackend::~SdlBackend() {
  // The device draws through the renderer and the renderer belongs to the window, so they go in
  // this order. The checks let this run after Shutdown, which leaves the pointers null, and after
  // a Start that failed halfway.
  device_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool SdlBackend::CreateRenderer() {
  if (!options_.softwareRenderer) {
    Uint32 flags = SDL_RENDERER_ACCELERATED | (options_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    renderer_ = SDL_CreateRenderer(window_, -1, flags);
    if (!renderer_) Log::Warningf("no GPU renderer ({}); drawing in software", SDL_GetError());
  }
  // Reached with no renderer either when software was asked for or when the GPU attempt above
  // failed.
  if (!renderer_) {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    software_ = true;
  }
  if (!renderer_) {
    Log::Errorf("could not make a renderer: {}", SDL_GetError());
    return false;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    // What the renderer reports replaces the value set above; if the query fails, that value
    // stands.
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    Log::Infof("renderer: {}", info.name);
  }
  device_ = std::make_unique<SdlRenderDevice>(renderer_);
  return true;
}

bool SdlBackend::Start(World& world) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Errorf("could not start SDL video: {}", SDL_GetError());
    return false;
  }
  // Set before anything else can fail, so the destructor gives the subsystem back even when no
  // window opens.
  videoStarted_ = true;
  window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                             options_.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    Log::Errorf("could not open the window: {}", SDL_GetError());
    return false;
  }
  if (!CreateRenderer()) return false;
  RefreshSizes(world);
  float dpi = 0;
  // Without a usable DPI the screen keeps the value it had.
  if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &dpi, nullptr, nullptr) == 0 && dpi > 0)
    world.screen().dpi = dpi;
  RenderSystem& render = RenderSystem::Of(world);
  if (!render.text) render.text = &TextRenderer::Shared();
  // Both marks start here, so the first FrameDelta leaves out the time spent opening the window.
  frameStart_ = lastFrame_ = SDL_GetPerformanceCounter();
  return true;
}

// Gives the translator both sizes and the screen the drawable one: on a high-DPI display a window
// of 540 by 960 points can have 1080 by 1920 pixels, and the screen is then 1080 by 1920.
void SdlBackend::RefreshSizes(World& world) {
  glm::ivec2 windowSize{0}, drawable{0};
  SDL_GetWindowSize(window_, &windowSize.x, &windowSize.y);
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &drawable.x, &drawable.y);
  // With no size from the renderer, points count as pixels and the scale becomes 1.
  if (drawable.x <= 0 || drawable.y <= 0) drawable = windowSize;
  translator_.SetSizes(windowSize, drawable);
  if (world.screen().width != drawable.x || world.screen().height != drawable.y)
    world.screen().Resize(drawable.x, drawable.y);
}

void SdlBackend::SetPaused(World& world, bool paused) {
  // Losing focus and being minimised can both ask for a pause, so a repeated request is dropped
  // here.
  if (paused == paused_) return;
  paused_ = paused;
  // A key or button let go while the app is away may send no event here, so whatever is held is
  // released now.
  if (paused) world.input().ReleaseAll();
  world.SetPaused(paused);
}

bool SdlBackend::HandleEvent(World& world, const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: return false;
    case SDL_APP_WILLENTERBACKGROUND:
      backgrounded_ = true;
      SetPaused(world, true);
      return true;
    case SDL_APP_DIDENTERFOREGROUND:
      backgrounded_ = false;
      mustRedraw_ = true;
      SetPaused(world, false);
      return true;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
          hidden_ = true;
          SetPaused(world, true);
          break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
          hidden_ = false;
          mustRedraw_ = true;
          SetPaused(world, false);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST: SetPaused(world, true); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: SetPaused(world, false); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
          RefreshSizes(world);
          mustRedraw_ = true;
          break;
        case SDL_WINDOWEVENT_EXPOSED: mustRedraw_ = true; break;
        default: break;
      }
      return true;
    // The translator's answer is dropped: an event it does not know must not end the app.
    default: translator_.Handle(e, world.input()); return true;
  }
}

bool SdlBackend::WaitForForeground(World& world) {
  SDL_Event e;
  while (backgrounded_) {
    // On a timeout SDL_WaitEventTimeout returns 0 and the event is not looked at. A request to end
    // the app breaks the wait with false, which PumpEvents passes on.
    if (SDL_WaitEventTimeout(&e, 250) && !HandleEvent(world, e)) return false;
  }
  // The time away is not game time.
  lastFrame_ = SDL_GetPerformanceCounter();
  return true;
}

bool SdlBackend::PumpEvents(World& world) {
  SDL_Event e;
#ifndef __EMSCRIPTEN__
  // Nobody can see a hidden window: sleep until something happens, waking a
  // few times a second so the loop (and a quit) still comes round. A browser
  // stops calling frames for a hidden page itself, and a wait there would
  // spin instead of sleep.
  if (hidden_ && !backgrounded_ && SDL_WaitEventTimeout(&e, kHiddenWakeMs) && !HandleEvent(world, e)) return false;
#endif
  while (SDL_PollEvent(&e))
    if (!HandleEvent(world, e)) return false;
#ifndef __EMSCRIPTEN__
  // Checked after the queue is drained, since the event that sets the flag can come from there.
  if (backgrounded_ && !WaitForForeground(world)) return false;
#endif
  return true;
}

double SdlBackend::FrameDelta() {
  // One reading serves as the end of this delta and the start of the next, so no time is lost
  // between frames.
  const Uint64 now = SDL_GetPerformanceCounter();
  const double delta = static_cast<double>(now - lastFrame_) / static_cast<double>(SDL_GetPerformanceFrequency());
  lastFrame_ = now;
  frameStart_ = now;
  return delta;
}

void SdlBackend::Present(World& world) {
  if (!device_ || backgrounded_ || hidden_) return;
  // A frame that shows nothing new is neither drawn nor presented: the
  // window keeps showing the last one. Window events ask for a full redraw.
  if (!RenderSystem::Of(world).Render(world, *device_, mustRedraw_ || options_.redrawAlways)) return;
  // Cleared only after a frame was drawn: a redraw asked for while the window is hidden stays due
  // until it shows again.
  mustRedraw_ = false;
  device_->Present();
  ++presented_;
}

void SdlBackend::Pace(World& world) {
  const int fps = world.application().targetFrameRate;
  // A target of zero or less means no limit.
  if (fps <= 0) return;
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart_) / frequency;
  // At 60 frames a second with 5.2 ms spent, about 11.47 ms are left and the sleep is 11 ms. A
  // late frame makes this negative, and the check below keeps that from the unsigned cast.
  const double left = 1.0 / fps - spent;
  // Sleep to the whole millisecond below: never a busy wait, and a frame is
  // never late because of the sleep.
  if (left >= 0.001) SDL_Delay(static_cast<Uint32>(left * 1000.0));
}

// Nulls the pointers so the destructor does not destroy them twice; the video subsystem stays up
// until then.
void SdlBackend::Shutdown(World& /*world*/) {
  device_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
}

}  // namespace engine
