#pragma once
// Draws a world without a window, in software, for headless screenshots:
// the same pixels on every run and every machine.
#include <filesystem>

#include "backend/sdl/software_target.h"

namespace engine {

class World;

class OffscreenRenderer {
 public:
  // Size in pixels; the world's screen should have the same size.
  bool Init(int width, int height);
  bool ready() const { return target_.ready(); }

  // Draws the world's current frame into the surface.
  void Draw(World& world);
  // Writes the last drawn frame.
  bool SaveLastFrame(const std::filesystem::path& path);
  // Draws and writes.
  bool Screenshot(World& world, const std::filesystem::path& path);

  SdlRenderDevice& device() { return target_.device(); }
  SoftwareTarget& target() { return target_; }

 private:
  SoftwareTarget target_;
};

}  // namespace engine
