/*
 * Collects a frame's textured quads and triangle geometry, sorts them and replays them on a device
 * with neighbouring geometry merged. Quads are stored whole in their items, while geometry goes
 * into shared vertex and index pools that items refer to by range. Execute sorts, resolves each
 * item to a clip and mask layer, and changes device state only after the gathered batch has been
 * flushed. BatchCount and SameDrawsAs read the items in their present order, so they depend on the
 * list having been sorted first.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <tuple>

#include "engine/render/render_device.h"

namespace engine {

// Restarting the counter lets a frame that submits the same draws get the same group stamps again,
// which SameDrawsAs compares. Mask ids and item ranges from before the call no longer refer to
// anything.
void DrawList::Clear() {
  items_.clear();
  vertices_.clear();
  indices_.clear();
  masks_.clear();
  counter_ = 0;
  sorted_ = true;
}

namespace {
// Over and additive blending leave the target as it was where the source is
// clear; multiply and copy do not.
bool ClearLeavesTarget(BlendMode blend) { return blend == BlendMode::Alpha || blend == BlendMode::Additive; }
}  // namespace

void DrawList::AddTexture(const DrawKey& key, const TextureDraw& draw) {
  if (!draw.texture) return;
  // Either factor at zero is enough: a tint alpha of 1 with opacity 0 gives 0 and the quad is
  // dropped. A dropped quad uses up no sequence number.
  if (ClearLeavesTarget(draw.blend) && draw.tint.a * draw.opacity <= 0) return;
  Item item;
  item.key = key;
  item.sequence = ++counter_;
  item.quad = draw;
  items_.push_back(item);
  sorted_ = false;
}

void DrawList::AddGeometry(const DrawKey& key, std::span<const Vertex> vertices, std::span<const int> indices,
                           const Texture* texture, BlendMode blend) {
  // Fewer than three indices cannot form a triangle.
  if (vertices.empty() || indices.size() < 3) return;
  // One vertex with some alpha keeps the whole item, since colour blends across a triangle from
  // its corners.
  if (ClearLeavesTarget(blend) && std::all_of(vertices.begin(), vertices.end(), [](const Vertex& v) {
        return v.color.a <= 0;
      }))
    return;
  Item item;
  item.key = key;
  item.sequence = ++counter_;
  item.isGeometry = true;
  item.texture = texture;
  item.blend = blend;
  // The ranges are taken before the pools grow, so they mark where this item's data will begin.
  // With 4 vertices and 6 indices already pooled, a new triangle gets firstVertex 4 and firstIndex
  // 6, and its own indices stay 0, 1, 2. Offsets stay valid when a pool reallocates; pointers
  // would not.
  item.firstVertex = static_cast<std::uint32_t>(vertices_.size());
  item.vertexCount = static_cast<std::uint32_t>(vertices.size());
  item.firstIndex = static_cast<std::uint32_t>(indices_.size());
  item.indexCount = static_cast<std::uint32_t>(indices.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  indices_.insert(indices_.end(), indices.begin(), indices.end());
  items_.push_back(item);
  sorted_ = false;
}

// The id is the mask's position in the list, so it holds until Clear. An empty shape list is
// accepted and resolved in TargetOf.
int DrawList::AddMask(std::vector<TextureDraw> shapes) {
  masks_.push_back(std::move(shapes));
  return static_cast<int>(masks_.size()) - 1;
}

std::span<const Vertex> DrawList::VerticesOf(const Item& item) const {
  return {vertices_.data() + item.firstVertex, item.vertexCount};
}

std::span<const int> DrawList::IndicesOf(const Item& item) const {
  return {indices_.data() + item.firstIndex, item.indexCount};
}

void DrawList::Sort() {
  if (sorted_) return;
  auto rank = [](const Item& i) {
    // A lone item is its own group, stamped by its sequence.
    const std::uint32_t group = i.key.group ? i.key.group : i.sequence;
    // Sequence comes last and differs for each item, so ties cannot occur and the unstable
    // std::sort still gives a fixed order. Take a lone item with sequence 1, a group stamped 2, a
    // lone item 3 and a group member 4, all on one layer and order: the member ranks by 2 and is
    // drawn before item 3.
    return std::make_tuple(i.key.layer, i.key.order, group, i.key.innerLayer, i.key.innerOrder, i.sequence);
  };
  std::sort(items_.begin(), items_.end(), [&](const Item& a, const Item& b) { return rank(a) < rank(b); });
  sorted_ = true;
}

namespace {
bool SameClip(const std::optional<Rect>& a, const std::optional<Rect>& b) {
  if (a.has_value() != b.has_value()) return false;
  if (!a) return true;
  return a->x == b->x && a->y == b->y && a->width == b->width && a->height == b->height;
}

bool SameRect(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// A texture is the same picture while it keeps its id and version.
bool SameTexture(const Texture* a, const Texture* b) {
  // Two untextured draws match; a textured one never matches an untextured one. Otherwise both
  // textures are read, so both must still be alive.
  if (!a || !b) return a == b;
  return a->id() == b->id() && a->version() == b->version();
}

bool SameKey(const DrawKey& a, const DrawKey& b) {
  return a.layer == b.layer && a.order == b.order && a.group == b.group && a.innerLayer == b.innerLayer &&
         a.innerOrder == b.innerOrder && SameClip(a.clip, b.clip) && a.mask == b.mask &&
         a.maskInteraction == b.maskInteraction;
}

bool SameQuad(const TextureDraw& a, const TextureDraw& b) {
  return SameTexture(a.texture, b.texture) && SameRect(a.source, b.source) && SameRect(a.destination, b.destination) &&
         a.rotation == b.rotation && a.pivot == b.pivot && a.tint == b.tint && a.opacity == b.opacity &&
         a.flipX == b.flipX && a.flipY == b.flipY && a.blend == b.blend;
}

bool SameVertex(const Vertex& a, const Vertex& b) {
  return a.position == b.position && a.color == b.color && a.uv == b.uv;
}
}  // namespace

// Sequence numbers are left out, but group stamps are compared as they are, so the same picture
// under other stamps counts as different.
bool DrawList::SameDrawsAs(const DrawList& other) const {
  // Equal sizes are settled first because the loops below index both lists with one counter.
  if (items_.size() != other.items_.size() || vertices_.size() != other.vertices_.size() ||
      indices_ != other.indices_ || masks_.size() != other.masks_.size())
    return false;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const Item& a = items_[i];
    const Item& b = other.items_[i];
    if (a.isGeometry != b.isGeometry || !SameKey(a.key, b.key)) return false;
    if (!a.isGeometry && !SameQuad(a.quad, b.quad)) return false;
    if (a.isGeometry &&
        (!SameTexture(a.texture, b.texture) || a.blend != b.blend || a.firstVertex != b.firstVertex ||
         a.vertexCount != b.vertexCount || a.firstIndex != b.firstIndex || a.indexCount != b.indexCount))
      return false;
  }
  for (std::size_t i = 0; i < vertices_.size(); ++i)
    if (!SameVertex(vertices_[i], other.vertices_[i])) return false;
  for (std::size_t m = 0; m < masks_.size(); ++m) {
    if (masks_[m].size() != other.masks_[m].size()) return false;
    for (std::size_t s = 0; s < masks_[m].size(); ++s)
      if (!SameQuad(masks_[m][s], other.masks_[m][s])) return false;
  }
  return true;
}

// A mask id with no interaction resolves to no mask, so such an item can batch with unmasked ones.
// An id beyond the stored masks makes at() throw.
DrawList::Target DrawList::TargetOf(const Item& item) const {
  Target t;
  t.clip = item.key.clip;
  if (item.key.mask < 0 || item.key.maskInteraction == MaskInteraction::None) return t;
  if (masks_.at(static_cast<std::size_t>(item.key.mask)).empty()) {
    // No mask shape: inside it nothing shows, outside it everything does.
    t.hidden = item.key.maskInteraction == MaskInteraction::VisibleInsideMask;
    return t;
  }
  t.mask = item.key.mask;
  t.interaction = item.key.maskInteraction;
  return t;
}

// Quads never join. The interaction matters only when there is a mask.
bool DrawList::Joins(const Item& batch, const Target& batchTarget, const Item& next, const Target& nextTarget) {
  return batch.isGeometry && next.isGeometry && batch.texture == next.texture && batch.blend == next.blend &&
         SameClip(batchTarget.clip, nextTarget.clip) && batchTarget.mask == nextTarget.mask &&
         (batchTarget.mask < 0 || batchTarget.interaction == nextTarget.interaction);
}

std::size_t DrawList::BatchCount() const {
  std::size_t batches = 0;
  const Item* last = nullptr;
  Target lastTarget;
  for (const Item& item : items_) {
    const Target target = TargetOf(item);
    // A hidden item does not end a run: the geometry on either side of it can still join.
    if (target.hidden) continue;
    if (!last || !Joins(*last, lastTarget, item, target)) ++batches;
    last = &item;
    lastTarget = target;
  }
  return batches;
}

// The first item is only remembered by address, so items_ must not change before the flush. The
// second item triggers copying of both.
void DrawList::AppendToBatch(const Item& item) {
  if (!batchFirst_) {
    batchFirst_ = &item;
    return;
  }
  auto append = [&](const Item& i) {
    // Indices are shifted past the vertices already gathered: after a first item of 4 vertices,
    // the next item's 0, 1, 2 become 4, 5, 6.
    const int base = static_cast<int>(batchVertices_.size());
    const std::span<const Vertex> v = VerticesOf(i);
    batchVertices_.insert(batchVertices_.end(), v.begin(), v.end());
    for (const int index : IndicesOf(i)) batchIndices_.push_back(base + index);
  };
  if (!batchMerged_) {
    batchVertices_.clear();
    batchIndices_.clear();
    append(*batchFirst_);
    batchMerged_ = true;
  }
  append(item);
}

void DrawList::FlushBatch(RenderDevice& device) {
  if (!batchFirst_) return;
  if (batchMerged_)
    device.DrawGeometry(batchVertices_, batchIndices_, batchFirst_->texture, batchFirst_->blend);
  else
    device.DrawGeometry(VerticesOf(*batchFirst_), IndicesOf(*batchFirst_), batchFirst_->texture, batchFirst_->blend);
  batchFirst_ = nullptr;
  batchMerged_ = false;
}

void DrawList::Execute(RenderDevice& device) {
  Sort();
  std::optional<Rect> clip;
  int layerMask = -1;
  MaskInteraction layerInteraction = MaskInteraction::None;
  auto closeLayer = [&] {
    if (layerMask < 0) return;
    device.EndMaskedLayer(masks_.at(static_cast<std::size_t>(layerMask)), layerInteraction);
    layerMask = -1;
  };
  // Geometry in a row that the device would draw the same way goes to it as
  // one batch: fewer, larger draws are what a GPU wants.
  const Item* last = nullptr;
  Target lastTarget;
  for (const Item& item : items_) {
    const Target target = TargetOf(item);
    if (target.hidden) continue;
    const bool joins = last && Joins(*last, lastTarget, item, target);
    last = &item;
    lastTarget = target;
    if (joins) {
      AppendToBatch(item);
      continue;
    }
    // Gathered geometry belongs to the clip and layer still set on the device, and must also land
    // beneath a quad that follows, so it goes out before anything changes.
    FlushBatch(device);
    const bool masked = target.mask >= 0;
    if (target.mask != layerMask || (masked && target.interaction != layerInteraction)) {
      closeLayer();
      if (masked) {
        // The clip applies inside the layer; the composite itself is unclipped.
        if (clip) {
          device.SetClip(std::nullopt);
          clip.reset();
        }
        device.BeginMaskedLayer();
        layerMask = target.mask;
        layerInteraction = target.interaction;
      }
    }
    if (!SameClip(clip, target.clip)) {
      clip = target.clip;
      device.SetClip(clip);
    }
    if (item.isGeometry)
      AppendToBatch(item);
    else
      device.DrawTexture(item.quad);
  }
  FlushBatch(device);
  if (clip && layerMask >= 0) {
    device.SetClip(std::nullopt);
    clip.reset();
  }
  closeLayer();
  if (clip) device.SetClip(std::nullopt);
}

}  // namespace engine
