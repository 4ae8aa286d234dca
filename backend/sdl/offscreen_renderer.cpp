/*
 * Renders a world through its render system into a software target and saves that surface as a
 * PNG. Init has to succeed first: until the target is ready, Draw does nothing and SaveLastFrame
 * logs an error and returns false.
 */
#include "backend/sdl/offscreen_renderer.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/text/text_renderer.h"

namespace engine {

bool OffscreenRenderer::Init(int width, int height) { return target_.Init(width, height); }

void OffscreenRenderer::Draw(World& world) {
  if (!target_.ready()) return;
  RenderSystem& render = RenderSystem::Of(world);
  // The shared text renderer is a default: one that is already set stays.
  if (!render.text) render.text = &TextRenderer::Shared();
  render.Render(world, target_.device());
  target_.device().Present();
}

bool OffscreenRenderer::SaveLastFrame(const std::filesystem::path& path) {
  if (!target_.ready()) {
    Log::Error("screenshot: the offscreen renderer was not started");
    return false;
  }
  return target_.SavePng(path);
}

bool OffscreenRenderer::Screenshot(World& world, const std::filesystem::path& path) {
  Draw(world);
  return SaveLastFrame(path);
}

}  // namespace engine
