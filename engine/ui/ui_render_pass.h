#pragma once
// Draws every live canvas through the world's RenderSystem: canvases in sort
// order on the UI sorting layer, and inside each one the elements in tree
// order (parents under their children, earlier siblings under later ones),
// each graphic in screen pixels with the alpha of the canvas groups above it.
// A canvas installs the pass when it is first enabled.
#include <vector>

#include "engine/core/world_system.h"
#include "engine/render/render_context.h"
#include "engine/ui/ui_tree.h"

namespace engine {
class World;
}

namespace engine::ui {

class Canvas;

class UiRenderPass : public WorldSystem {
 public:
  explicit UiRenderPass(World& world) : world_(world) {}

  // The world's pass, made and registered with its RenderSystem on first use.
  static UiRenderPass& Of(World& world);

  // Adds every canvas's draws to the context's list.
  void Submit(RenderContext& context) const;
  // One canvas's draws.
  void SubmitCanvas(const Canvas& canvas, RenderContext& context) const;

 private:
  World& world_;
  // Scratch for each frame's walk, kept for its memory.
  mutable std::vector<Canvas*> canvases_;
  mutable std::vector<UiNode> nodes_;
};

}  // namespace engine::ui
