#pragma once
// ---------------------------------------------------------------------------
// How things get on screen
//
// Components never talk to a device directly. Each frame the RenderSystem
// builds one DrawList:
//   1. world renderers (SpriteRenderer, LineRenderer, TextLabel, particles,
//      ...) derive from Renderer and submit in Renderer::Submit(RenderContext&),
//      converting their world placement to screen pixels through the context;
//   2. screen-space layers (the UI canvas, the developer overlay) register a
//      submitter with RenderSystem::AddSubmitter and add items in pixels;
//   3. the list is sorted by (sorting layer, order, then submission order)
//      and executed against a RenderDevice.
// A submit adds items through DrawList::AddTexture / AddGeometry with a
// DrawKey carrying the sorting layer, order, optional clip rect and mask.
//
// Units: all device coordinates are target pixels with the origin at the
// BOTTOM-LEFT and y up (like Input and Camera::WorldToScreenPoint). Texture
// source rects and uvs are in image terms (top-left origin, v down).
//
// Two devices implement this on SDL_Renderer (backend/sdl): the window, and a
// software surface used for headless screenshots. Tests may implement it to
// record calls.
// ---------------------------------------------------------------------------
#include <glm/glm.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/draw_types.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace engine {

class RenderDevice {
 public:
  virtual ~RenderDevice() = default;

  // Size of the drawing target in pixels.
  virtual glm::ivec2 Size() const = 0;

  virtual void Clear(Color color) = 0;
  virtual void DrawTexture(const TextureDraw& draw) = 0;
  // Triangles: three indices per triangle into vertices. Null texture draws
  // flat colour (lines, panels, fills); with a texture the uvs sample it.
  virtual void DrawGeometry(std::span<const Vertex> vertices, std::span<const int> indices, const Texture* texture,
                            BlendMode blend = BlendMode::Alpha) = 0;
  // Restricts drawing to a rect in target pixels (bottom-left origin); nullopt lifts it.
  virtual void SetClip(std::optional<Rect> clip) = 0;

  // Masking. Draws between BeginMaskedLayer and EndMaskedLayer go to a fresh
  // transparent layer; End composites that layer onto the target, keeping
  // only the part inside (or outside) the union of the mask shapes' alpha.
  // Layers do not nest.
  virtual void BeginMaskedLayer() = 0;
  virtual void EndMaskedLayer(std::span<const TextureDraw> maskShapes, MaskInteraction interaction) = 0;

  // Reads the target: RGBA8, straight alpha, rows from the TOP down (ready
  // for a PNG). Returns false when the device cannot read back.
  virtual bool ReadPixels(std::vector<std::uint8_t>& rgba) = 0;

  // Shows the frame (a window) or finishes it (a surface).
  virtual void Present() = 0;
};

}  // namespace engine
