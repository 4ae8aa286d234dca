/*
 * Collects one frame's draws into a sorted list and sends it to the device only if the picture
 * would change or the caller forces it. BuildFrame resets the per-frame caches, lets the renderers
 * in view submit, then the screen-space submitters, and sorts. Render compares that list, the
 * target size and the clear colour with what was last drawn. Renderers and masks are held as plain
 * pointers that this class does not own, so they must unregister before they are destroyed.
 */
#include "engine/render/render_system.h"

#include <algorithm>
#include <optional>

#include "engine/core/guard.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/render_device.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_mask.h"
#include "engine/text/text_renderer.h"

namespace engine {

namespace {

// What an unturned camera sees, in world units.
struct ViewBox {
  glm::vec2 min, max;
  // Boxes that only touch count as overlapping, and depth is ignored.
  bool Overlaps(glm::vec3 lo, glm::vec3 hi) const {
    return lo.x <= max.x && hi.x >= min.x && lo.y <= max.y && hi.y >= min.y;
  }
};

// Without a result nothing is culled, so every doubtful case falls back to drawing rather than
// hiding something.
std::optional<ViewBox> ViewOf(const Camera& camera, glm::ivec2 target) {
  const Transform& t = camera.transform();
  // A turned camera is rare; it simply draws everything.
  if (glm::length(t.right() - glm::vec3(1, 0, 0)) > 1e-4f || glm::length(t.up() - glm::vec3(0, 1, 0)) > 1e-4f)
    return std::nullopt;
  if (target.x <= 0 || target.y <= 0 || camera.orthographicSize <= 0) return std::nullopt;
  // orthographicSize is half the view's height: with 5 on a 1920 by 1080 target, half is about
  // 8.89 by 5 units.
  const glm::vec2 half{camera.orthographicSize * static_cast<float>(target.x) / static_cast<float>(target.y),
                       camera.orthographicSize};
  const glm::vec2 centre(t.position());
  return ViewBox{centre - half, centre + half};
}

}  // namespace

RenderSystem& RenderSystem::Of(World& world) {
  if (auto* s = world.GetSystem<RenderSystem>()) return *s;
  return world.AddSystem<RenderSystem>();
}

RenderSystem& RenderSystem::Current() { return Of(World::Current()); }

// Ids only count up, so an old id cannot remove a later submitter. BuildFrame walks this list in
// place, unlike the renderers, so a submitter must not add or remove submitters while it runs.
int RenderSystem::AddSubmitter(Submitter submitter) {
  const int id = nextSubmitterId_++;
  submitters_.push_back({id, std::move(submitter)});
  return id;
}

void RenderSystem::RemoveSubmitter(int id) {
  std::erase_if(submitters_, [&](const SubmitterEntry& e) { return e.id == id; });
}

// Registering again is harmless; a second entry would submit the renderer twice in a frame.
void RenderSystem::Register(Renderer* renderer) {
  if (std::find(renderers_.begin(), renderers_.end(), renderer) == renderers_.end()) renderers_.push_back(renderer);
}

void RenderSystem::Unregister(Renderer* renderer) { std::erase(renderers_, renderer); }

void RenderSystem::RegisterMask(SpriteMask* mask) {
  if (std::find(masks_.begin(), masks_.end(), mask) == masks_.end()) masks_.push_back(mask);
}

void RenderSystem::UnregisterMask(SpriteMask* mask) { std::erase(masks_, mask); }

// The first request for a group in a frame draws a new stamp from the list, and later requests get
// the same one, so the group's members share it.
std::uint32_t RenderSystem::GroupStampFor(const SortingGroup& group, RenderContext& context) {
  for (const GroupStamp& g : groupStamps_)
    if (g.group == &group) return g.stamp;
  const std::uint32_t stamp = context.list.NewGroupStamp();
  groupStamps_.push_back({&group, stamp});
  return stamp;
}

// The shapes are gathered before the lookup because only that loop tells whether a custom-range
// mask applies. If one does, the id is neither looked up nor stored, and the renderer gets a mask
// of its own. Otherwise the outermost sorting group alone is the key.
int RenderSystem::MaskIdFor(const Renderer& renderer, RenderContext& context) {
  std::vector<TextureDraw> shapes;
  bool anyCustomRange = false;
  for (const SpriteMask* mask : masks_) {
    if (!mask->isActiveAndEnabled() || !mask->Affects(renderer)) continue;
    anyCustomRange = anyCustomRange || mask->isCustomRangeActive;
    TextureDraw shape;
    if (mask->MakeShape(context, shape)) shapes.push_back(shape);
  }
  // Renderers that meet the same masks share one mask, and so one layer.
  const SortingGroup* group = SortingGroup::OutermostFor(renderer.gameObject());
  if (!anyCustomRange)
    for (const MaskEntry& m : maskIds_)
      if (m.group == group) return m.id;
  const int id = context.list.AddMask(std::move(shapes));
  if (!anyCustomRange) maskIds_.push_back({group, id});
  return id;
}

void RenderSystem::BuildFrame(World& world, DrawList& list, glm::ivec2 targetSize) {
  // The cached stamps and mask ids belong to this list's contents, so they must be dropped
  // together with it.
  list.Clear();
  groupStamps_.clear();
  maskIds_.clear();
  const Camera* camera = nullptr;
  if (world.HasCurrent()) camera = Camera::main();
  RenderContext context{list, camera, glm::vec2(targetSize), 1.f, text};
  // Target height over visible height: 1080 pixels and a size of 5 give 108 pixels per unit.
  // Without a usable camera the scale stays 1.
  if (camera && camera->orthographicSize > 0)
    context.pixelsPerUnit = static_cast<float>(targetSize.y) / (2 * camera->orthographicSize);
  stats_ = {};
  if (camera) {
    const std::optional<ViewBox> view = ViewOf(*camera, targetSize);
    // A copy: a submit may enable or disable other renderers.
    std::vector<Renderer*>& renderers = submitting_;
    renderers.assign(renderers_.begin(), renderers_.end());
    for (Renderer* r : renderers) {
      // Checked at its turn rather than when the copy is made, so a renderer disabled by an
      // earlier submit is skipped.
      if (!r->isActiveAndEnabled()) continue;
      ++stats_.renderers;
      glm::vec3 min, max;
      // A renderer that reports no bounds is always submitted; min and max are read only after
      // DrawBounds has returned true.
      if (view && r->DrawBounds(min, max) && !view->Overlaps(min, max)) {
        ++stats_.culled;
        continue;
      }
      Guarded(r->name(), "Render", [&] { r->Submit(context); });
    }
  }
  // These run even without a camera, so screen layers still show.
  for (const SubmitterEntry& s : submitters_) Guarded("screen", "Render", [&] { s.submit(context); });
  list.Sort();
  // Batches are made of neighbouring items, so the count is only right after the sort.
  stats_.draws = list.BatchCount();
  for (const DrawList::Item& item : list.items()) stats_.triangles += item.isGeometry ? item.indexCount / 3 : 2;
}

bool RenderSystem::Render(World& world, RenderDevice& device, bool force) {
  const Camera* camera = Camera::main();
  const Color clear = camera ? camera->backgroundColor : Color::Black();
  const glm::ivec2 size = device.Size();
  BuildFrame(world, frame_, size);
  const bool same = !force && size == lastSize_ && clear == lastClear_ && frame_.SameDrawsAs(lastDrawn_);
  if (!same) {
    device.Clear(clear);
    frame_.Execute(device);
    // The list just drawn becomes the one to compare with, and the older one is cleared by the
    // next BuildFrame. A skipped frame does not swap, so lastDrawn_ still describes what the
    // target shows.
    std::swap(frame_, lastDrawn_);  // both keep their memory
    lastSize_ = size;
    lastClear_ = clear;
  }
  // Runs for skipped frames too, since building the list has already used the text renderer.
  if (text) text->EndFrame();
  return !same;
}

}  // namespace engine
