/*
 * Feeds the interface into the render list once per frame. The submitter set up in Of calls
 * Submit, which takes the sorted canvases from UiEventSystem, and SubmitCanvas flattens each one
 * into nodes and lets their graphics add draws. Without an event system nothing is drawn.
 */
#include "engine/ui/ui_render_pass.h"

#include "engine/core/guard.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_draw_state.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/ui_tree.h"

namespace engine::ui {

UiRenderPass& UiRenderPass::Of(World& world) {
  if (auto* existing = world.GetSystem<UiRenderPass>()) return *existing;
  auto& made = world.AddSystem<UiRenderPass>(world);
  // Looked up on every frame rather than captured, so the submitter never
  // outlives the pass it calls.
  RenderSystem::Of(world).AddSubmitter([&world](RenderContext& context) {
    if (auto* pass = world.GetSystem<UiRenderPass>()) pass->Submit(context);
  });
  return made;
}

void UiRenderPass::Submit(RenderContext& context) const {
  auto* events = world_.GetSystem<UiEventSystem>();
  if (!events) return;
  events->SortedCanvases(canvases_);
  for (const Canvas* c : canvases_) SubmitCanvas(*c, context);
}

void UiRenderPass::SubmitCanvas(const Canvas& canvas, RenderContext& context) const {
  const Screen& screen = world_.screen();
  // The target may be smaller than the screen (an offscreen screenshot).
  const float targetRatio =
      screen.width > 0 && context.screenSize.x > 0 ? context.screenSize.x / static_cast<float>(screen.width) : 1.f;
  // A scale factor of 2 on a 1080 wide screen, drawn to a 540 wide target, gives 2 * 0.5 = 1 pixel
  // per unit.
  const float pixelsPerUnit = canvas.scaleFactor() * targetRatio;
  Affine2 canvasToTarget(1.f);
  canvasToTarget[0][0] = pixelsPerUnit;
  canvasToTarget[1][1] = pixelsPerUnit;
  DrawKey key;
  key.layer = kUiSortingLayer;
  key.order = canvas.sortOrder;
  // nodes_ is shared scratch and the loop below reads it, so a graphic's Submit must not lead back
  // into SubmitCanvas: that would clear the list in mid-walk.
  FlattenCanvas(canvas, nodes_);
  for (const UiNode& node : nodes_) {
    // Skips only this node; its children are nodes of their own and are tested by their own alpha.
    if (node.groups.alpha <= 0) continue;
    const UiDrawState state{canvasToTarget * node.toCanvas,
                            node.localRect,
                            node.groups.alpha,
                            pixelsPerUnit,
                            canvas.referencePixelsPerUnit,
                            key,
                            canvas.pixelSnap};
    // An object may hold several graphics; they are submitted in component order.
    for (const auto& component : node.object->components()) {
      const auto* graphic = dynamic_cast<const Graphic*>(component.get());
      if (graphic && graphic->isActiveAndEnabled())
        Guarded(node.object->name(), "UI draw", [&] { graphic->Submit(context, state); });
    }
  }
}

}  // namespace engine::ui
