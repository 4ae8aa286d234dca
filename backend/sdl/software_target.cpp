/*
 * Builds a memory surface, SDL's software renderer on it and a render device on top, and once Init
 * has succeeded can write the drawn pixels to a PNG.
 */
#include "backend/sdl/software_target.h"

#include <SDL_image.h>

#include <system_error>

#include "engine/core/log.h"

namespace engine {

SoftwareTarget::~SoftwareTarget() {
  // Teardown runs against the order of creation: the device destroys its textures through the
  // renderer, and the renderer draws into the surface.
  device_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

bool SoftwareTarget::Init(int width, int height) {
  // A repeated call keeps the first surface and ignores the new size.
  if (device_) return true;
  // FillTrianglesOver accepts just this format; with another one, blended flat triangles would not
  // appear.
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface_) {
    Log::Errorf("could not make a {}x{} drawing surface: {}", width, height, SDL_GetError());
    return false;
  }
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    Log::Errorf("could not make the software renderer: {}", SDL_GetError());
    return false;
  }
  device_ = std::make_unique<SdlRenderDevice>(renderer_);
  device_->FillBlendedTrianglesOn(surface_);
  return true;
}

bool SaveRgbaPng(const std::filesystem::path& path, const std::vector<std::uint8_t>& rgba, int width, int height) {
  std::error_code ec;
  // A folder error is ignored here and shows up as a failed save below.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  // The surface borrows the vector's memory without copying, so rgba must outlive it.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                      width * 4, SDL_PIXELFORMAT_ABGR8888);
  if (!s) return false;
  const bool ok = IMG_SavePNG(s, path.string().c_str()) == 0;
  if (!ok) Log::Errorf("could not write {}: {}", path.string(), IMG_GetError());
  SDL_FreeSurface(s);
  return ok;
}

bool SoftwareTarget::SavePng(const std::filesystem::path& path) {
  if (!device_) return false;
  std::vector<std::uint8_t> rgba;
  if (!device_->ReadPixels(rgba)) return false;
  return SaveRgbaPng(path, rgba, surface_->w, surface_->h);
}

}  // namespace engine
