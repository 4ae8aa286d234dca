#pragma once
// The interface's share of the pointer. Each frame, before behaviours update:
//   1. safe areas and layout groups are brought up to date;
//   2. a press is ray cast against the canvases, topmost first; the element
//      hit gets OnPointerDown, then OnPointerDrag every held frame, then
//      OnPointerUp, and OnPointerClick if the release lands on it again.
// It reads the same engine Input the world's pointer events do, and tells
// Physics which screen points it covers, so a press taken by the interface
// never also reaches a collider beneath it.
//
// Hit order: canvases by sortOrder (highest first, later enabled first on a
// tie); inside a canvas the last drawn element first (children over their
// parent, later siblings over earlier ones). Only active, enabled graphics
// with raycastTarget set are hit, and nothing under a CanvasGroup whose
// blocksRaycasts is off. The press goes to the nearest object from the hit
// graphic up whose components include a PointerTarget (a Button, a Toggle),
// else to the hit graphic's own object; every live behaviour there gets the
// hooks. A CanvasGroup that is not interactable still takes the press (so the
// world beneath stays covered) but its buttons ignore it.
#include <glm/glm.hpp>

#include <optional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/world_system.h"
#include "engine/input/pointer_router.h"

namespace engine {
class Behaviour;
class World;
class GameObject;
}  // namespace engine

namespace engine::ui {

class Canvas;
class Graphic;
class LayoutGroup;
class SafeArea;

struct UiHit {
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;
};

class UiEventSystem : public WorldSystem {
 public:
  explicit UiEventSystem(World& world);

  // The world's UI event system, made (and wired to Physics) on first use.
  static UiEventSystem& Of(World& world);

  // Canvases, kept by their Canvas components. Register returns the canvas's
  // enable sequence number.
  unsigned long long Register(Canvas* canvas);
  void Unregister(Canvas* canvas);
  // Live canvases, bottom (drawn first) to top.
  std::vector<Canvas*> SortedCanvases() const {
    std::vector<Canvas*> sorted;
    SortedCanvases(sorted);
    return sorted;
  }
  void SortedCanvases(std::vector<Canvas*>& into) const;  // reuses into's memory

  // The topmost raycast target under a screen point.
  std::optional<UiHit> Raycast(glm::vec2 screen) const;
  bool IsPointerOverUi(glm::vec2 screen) const { return Raycast(screen).has_value(); }
  // The object a press at this point would go to, or null.
  GameObject* TargetAt(glm::vec2 screen) const;
  // The object the held pointer went down on, while it is held.
  GameObject* pressedObject() const { return pointer_.pressed(); }

  // Safe areas and layout groups, kept while they are enabled so the
  // refresh need not search the interface for them every frame.
  void RegisterLayout(SafeArea& area);
  void RegisterLayout(LayoutGroup& group);
  void UnregisterLayout(Behaviour& element);
  // Brings safe areas and layout groups up to date, parents before children
  // and, on one object, the safe area before the layout.
  void RefreshLayout();

  void BeforeUpdate() override;
  void LateUpdate() override { RefreshLayout(); }
  void OnSceneUnloaded() override { pointer_.Clear(); }

 private:
  struct Entry {
    Handle<Canvas> canvas;
    unsigned long long sequence;
  };
  struct LayoutEntry {
    Handle<Behaviour> element;
    bool safeArea = false;  // else a layout group
    int order = 0;          // refreshed each time: depth in the hierarchy, twice, plus one for a layout group
  };
  void AddLayout(Behaviour& element, bool safeArea);
  // What Physics is told: the UI covers a point if an element is there now,
  // or if the UI took this frame's press (the element may have closed itself).
  bool CoversForWorld(glm::vec2 screen) const;
  void WirePhysics();

  World& world_;
  std::vector<Entry> canvases_;
  std::vector<LayoutEntry> layouts_;
  mutable std::vector<const Entry*> liveCanvases_;  // SortedCanvases' scratch
  std::vector<LayoutEntry> layoutsWalked_;          // RefreshLayout's copy, kept for its memory
  unsigned long long nextSequence_ = 0;
  PointerRouter pointer_;
  long long pressTakenFrame_ = -1;
};

}  // namespace engine::ui
