#pragma once
// Draws a world: clears to the main camera's background, lets every live
// renderer and every registered screen-space submitter add to one DrawList,
// sorts it and executes it on a device. Backends call Render between
// World::Step and World::EndFrame.
#include <functional>
#include <vector>

#include "engine/core/world_system.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_context.h"

namespace engine {

class World;
class Renderer;
class RenderDevice;
class SpriteMask;
class SortingGroup;

class RenderSystem : public WorldSystem {
 public:
  // The world's render system, added on first use.
  static RenderSystem& Of(World& world);
  static RenderSystem& Current();

  // Screen-space layers (the UI canvas) add their items in pixels here.
  using Submitter = std::function<void(RenderContext&)>;
  int AddSubmitter(Submitter submitter);
  void RemoveSubmitter(int id);

  // Fills the list with this frame's draws (sorted). Useful to tests.
  void BuildFrame(World& world, DrawList& list, glm::ivec2 targetSize);
  // Clear, build, execute. Does not present. Returns whether it drew.
  // Unless forced, a frame that would draw exactly what the last one drew
  // on a target of the same size is not drawn again: the caller need not
  // present it either.
  bool Render(World& world, RenderDevice& device, bool force = true);

  TextRenderer* text = nullptr;  // given to renderers through the context

  // What the last frame built: for the developer overlay and the benchmarks.
  struct FrameStats {
    int renderers = 0;          // live world renderers
    int culled = 0;             // of those, wholly outside the camera's view, not submitted
    std::size_t draws = 0;      // batches sent to the device (items in a row that draw alike go as one)
    std::size_t triangles = 0;  // two per textured quad
  };
  const FrameStats& lastFrame() const { return stats_; }

  // Used by renderers and masks.
  void Register(Renderer* renderer);
  void Unregister(Renderer* renderer);
  void RegisterMask(SpriteMask* mask);
  void UnregisterMask(SpriteMask* mask);
  const std::vector<SpriteMask*>& masks() const { return masks_; }
  // Per-frame ids, valid during BuildFrame.
  int MaskIdFor(const Renderer& renderer, RenderContext& context);
  std::uint32_t GroupStampFor(const SortingGroup& group, RenderContext& context);

 private:
  std::vector<Renderer*> renderers_;
  std::vector<Renderer*> submitting_;  // this frame's copy of renderers_
  std::vector<SpriteMask*> masks_;
  struct SubmitterEntry {
    int id;
    Submitter submit;
  };
  std::vector<SubmitterEntry> submitters_;
  int nextSubmitterId_ = 1;
  // Per-frame caches.
  struct GroupStamp {
    const SortingGroup* group;
    std::uint32_t stamp;
  };
  std::vector<GroupStamp> groupStamps_;
  struct MaskEntry {
    const SortingGroup* group;
    int id;
  };
  std::vector<MaskEntry> maskIds_;
  DrawList frame_;
  DrawList lastDrawn_;  // what the target shows now, to tell a changed frame
  glm::ivec2 lastSize_{0};
  Color lastClear_ = Color::Clear();
  FrameStats stats_;
};

}  // namespace engine
