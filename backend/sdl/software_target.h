#pragma once
// A software renderer drawing into a memory surface: deterministic pixels
// with no window and no GPU, for screenshots, tests and benchmarks.
#include <SDL.h>

#include <filesystem>
#include <memory>

#include "backend/sdl/sdl_render_device.h"

namespace engine {

class SoftwareTarget {
 public:
  SoftwareTarget() = default;
  ~SoftwareTarget();
  SoftwareTarget(const SoftwareTarget&) = delete;
  SoftwareTarget& operator=(const SoftwareTarget&) = delete;

  bool Init(int width, int height);
  bool ready() const { return device_ != nullptr; }

  SdlRenderDevice& device() { return *device_; }
  SDL_Renderer* renderer() const { return renderer_; }
  SDL_Surface* surface() const { return surface_; }
  glm::ivec2 size() const { return {surface_ ? surface_->w : 0, surface_ ? surface_->h : 0}; }

  // Writes what has been drawn so far as a PNG (creating the folder).
  bool SavePng(const std::filesystem::path& path);

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlRenderDevice> device_;
};

// Writes RGBA8 rows (top row first) as a PNG.
bool SaveRgbaPng(const std::filesystem::path& path, const std::vector<std::uint8_t>& rgba, int width, int height);

}  // namespace engine
