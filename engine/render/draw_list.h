#pragma once
// One frame's draws, from the world and the UI alike, sorted before they reach
// the device: by sorting layer, then order, then the order they were added.
// Items of one SortingGroup share a group stamp, so they stay together and are
// sorted among themselves by their own layer and order.
//
// Textures are held by raw pointer: they must live until Execute returns
// (caches only evict between frames).
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/draw_types.h"

namespace engine {

class RenderDevice;

// Screen-space layers above every world layer by default.
constexpr int kWorldSortingLayer = 0;
constexpr int kUiSortingLayer = 1000;
constexpr int kOverlaySortingLayer = 2000;

struct DrawKey {
  int layer = kWorldSortingLayer;
  int order = 0;
  // Set for members of a sorting group (from DrawList::NewGroupStamp); layer
  // and order above are then the group's, and inner* the member's own.
  std::uint32_t group = 0;
  int innerLayer = 0;
  int innerOrder = 0;
  std::optional<Rect> clip;  // target pixels, bottom-left origin
  int mask = -1;             // from DrawList::AddMask
  MaskInteraction maskInteraction = MaskInteraction::None;
};

class DrawList {
 public:
  struct Item {
    DrawKey key;
    std::uint32_t sequence = 0;
    bool isGeometry = false;
    TextureDraw quad;  // when !isGeometry
    // when isGeometry: ranges into the list's shared pools
    const Texture* texture = nullptr;
    BlendMode blend = BlendMode::Alpha;
    std::uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
  };

  void Clear();
  // Draws that would leave the target as it is (wholly clear, blending over
  // or adding) are not added.
  void AddTexture(const DrawKey& key, const TextureDraw& draw);
  // Indices are relative to this item's own vertices.
  void AddGeometry(const DrawKey& key, std::span<const Vertex> vertices, std::span<const int> indices,
                   const Texture* texture = nullptr, BlendMode blend = BlendMode::Alpha);
  // A mask is the union of some shapes' alpha; items refer to it by the id.
  int AddMask(std::vector<TextureDraw> shapes);
  // A fresh stamp for a sorting group this frame. Stamps come from the same
  // counter as item sequence numbers, so a group sorts against lone items
  // with the same order by when it first submitted.
  std::uint32_t NewGroupStamp() { return ++counter_; }

  void Sort();
  // Sorts if needed, then issues every item in order. Geometry items in a
  // row with the same texture, blend, clip and mask go as one batch.
  void Execute(RenderDevice& device);
  // The draws Execute would send to the device (the list sorted).
  std::size_t BatchCount() const;

  const std::vector<Item>& items() const { return items_; }
  std::span<const Vertex> VerticesOf(const Item& item) const;
  std::span<const int> IndicesOf(const Item& item) const;
  std::size_t size() const { return items_.size(); }
  // True when both would put the very same pixels on the same target: the
  // same items in the same order, the same geometry, the same textures at
  // the same version, the same masks.
  bool SameDrawsAs(const DrawList& other) const;
  bool empty() const { return items_.empty(); }

 private:
  // Where an item lands: its clip and mask layer, or nowhere at all.
  struct Target {
    std::optional<Rect> clip;
    int mask = -1;
    MaskInteraction interaction = MaskInteraction::None;
    bool hidden = false;
  };
  Target TargetOf(const Item& item) const;
  static bool Joins(const Item& batch, const Target& batchTarget, const Item& next, const Target& nextTarget);
  void AppendToBatch(const Item& item);
  void FlushBatch(RenderDevice& device);

  std::vector<Item> items_;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<std::vector<TextureDraw>> masks_;
  std::uint32_t counter_ = 0;
  bool sorted_ = true;
  // The batch being gathered by Execute; copied out only once a second item joins.
  const Item* batchFirst_ = nullptr;
  bool batchMerged_ = false;
  std::vector<Vertex> batchVertices_;
  std::vector<int> batchIndices_;
};

}  // namespace engine
