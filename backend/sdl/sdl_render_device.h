#pragma once
// The render device on an SDL_Renderer: the window's (GPU, or SDL's software
// fallback) and the software surface behind headless screenshots share it.
#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/render/render_device.h"

namespace engine {

class SdlRenderDevice : public RenderDevice {
 public:
  // The renderer stays owned by the caller and must outlive this device.
  explicit SdlRenderDevice(SDL_Renderer* renderer);
  ~SdlRenderDevice() override;
  SdlRenderDevice(const SdlRenderDevice&) = delete;
  SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

  glm::ivec2 Size() const override;
  void Clear(Color color) override;
  void DrawTexture(const TextureDraw& draw) override;
  void DrawGeometry(std::span<const Vertex> vertices, std::span<const int> indices, const Texture* texture,
                    BlendMode blend) override;
  void SetClip(std::optional<Rect> clip) override;
  void BeginMaskedLayer() override;
  void EndMaskedLayer(std::span<const TextureDraw> maskShapes, MaskInteraction interaction) override;
  bool ReadPixels(std::vector<std::uint8_t>& rgba) override;
  void Present() override;

  SDL_Renderer* renderer() const { return renderer_; }
  // The uploaded copy of a texture (made or refreshed on demand), or null.
  SDL_Texture* Upload(const Texture& texture);
  // True when masks composite on the GPU; false means through the CPU.
  bool gpuMasks() const { return gpuMasks_; }
  // The software renderer's own surface: blended flat-colour triangles are
  // then filled into it directly (see triangle_fill.h). Null turns that off.
  void FillBlendedTrianglesOn(SDL_Surface* surface) { directSurface_ = surface; }

 private:
  bool DrawAsQuads(std::span<const Vertex> vertices, std::span<const int> indices, SDL_Texture* sdl,
                   const Texture& texture, BlendMode blend);
  void DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices, SDL_Texture* sdl, BlendMode blend);
  bool DrawAxisAlignedQuad(std::span<const Vertex> vertices, std::span<const int> indices, SDL_Texture* sdl,
                           const Texture& texture, BlendMode blend);
  void FillDirect(std::span<const int> indices);
  void DrawFlatInRuns(std::span<const Vertex> vertices, std::span<const int> indices);
  SDL_Texture* LayerTexture(SDL_Texture*& slot, glm::ivec2 size);
  void DrawMaskShapes(std::span<const TextureDraw> shapes);
  void CompositeOnGpu(MaskInteraction interaction);
  void CompositeOnCpu(MaskInteraction interaction);
  bool ReadTarget(SDL_Texture* target, std::vector<std::uint8_t>& rgba);

  SDL_Renderer* renderer_;
  std::shared_ptr<const void> token_;  // names this device in textures' copies
  glm::ivec2 size_{0};
  bool inLayer_ = false;
  bool gpuMasks_ = false;
  bool software_ = false;  // SDL's own software renderer, which blends slowly
  SDL_Texture* layer_ = nullptr;
  SDL_Texture* maskLayer_ = nullptr;
  SDL_Texture* composite_ = nullptr;
  glm::ivec2 layerSize_{0};
  std::vector<SDL_Vertex> scratch_;
  // DrawAsQuads' working lists, kept for their memory.
  std::vector<Vertex> quadScratch_, restScratch_;
  std::vector<int> restIndexScratch_;
  std::vector<std::uint8_t> layerPixels_, maskPixels_;
  bool warnedMissingPixels_ = false;
  SDL_Surface* directSurface_ = nullptr;
  std::optional<SDL_Rect> clip_;
};

}  // namespace engine
