/*
 * Finds what interface element lies under a point, routes the pointer to it, and keeps layouts up
 * to date. Before each update it refreshes the layouts, then routes input through TargetAt, which
 * builds on Raycast. Canvases and layout elements register themselves and are held by handle, so
 * entries whose object has gone are skipped and swept out. It also hooks into physics, so world
 * picking can ask whether the interface covers a point.
 */
#include "engine/ui/ui_event_system.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/pointer_target.h"
#include "engine/ui/safe_area.h"
#include "engine/ui/ui_tree.h"

namespace engine::ui {
namespace {

Graphic* RaycastTargetOn(const GameObject& o) {
  for (const auto& c : o.components()) {
    auto* g = dynamic_cast<Graphic*>(c.get());
    if (g && g->raycastTarget && g->isActiveAndEnabled()) return g;
  }
  return nullptr;
}

// The point is brought into the element's own space, so rotated and scaled rects are tested
// exactly and not by their bounds.
bool NodeContains(const UiNode& node, glm::vec2 canvasPoint) {
  // A rect scaled to nothing covers nothing (and cannot be inverted).
  if (std::abs(glm::determinant(node.toCanvas)) < 1e-12f) return false;
  return node.localRect.Contains(Apply(glm::inverse(node.toCanvas), canvasPoint));
}

bool HasPointerTarget(const GameObject& o) {
  for (const auto& c : o.components())
    if (dynamic_cast<const PointerTarget*>(c.get()) && c->isActiveAndEnabled()) return true;
  return false;
}

}  // namespace

UiEventSystem::UiEventSystem(World& world) : world_(world) {}

UiEventSystem& UiEventSystem::Of(World& world) {
  // Created on first use, so callers need no set-up order.
  if (auto* existing = world.GetSystem<UiEventSystem>()) return *existing;
  // Buttons start tweens from inside the pointer pass; the tween system must
  // exist by then, as adding a system while systems run is not safe.
  if (!world.GetSystem<TweenSystem>()) world.AddSystem<TweenSystem>();
  auto& made = world.AddSystem<UiEventSystem>(world);
  made.WirePhysics();
  return made;
}

void UiEventSystem::WirePhysics() {
  Physics* physics = world_.GetSystem<Physics>();
  if (!physics) physics = &world_.AddSystem<Physics>();
  // Another layer may already cover parts of the screen; keep its answer too.
  auto previous = std::move(physics->interfaceCovers);
  // The earlier hook is captured by value, as the member it came from is replaced here.
  physics->interfaceCovers = [this, previous](glm::vec2 screen) {
    return CoversForWorld(screen) || (previous && previous(screen));
  };
}

unsigned long long UiEventSystem::Register(Canvas* canvas) {
  // Registering again replaces the old entry, and the new sequence number puts the canvas above
  // others of equal sortOrder.
  Unregister(canvas);
  canvases_.push_back({canvas->handle<Canvas>(), ++nextSequence_});
  return nextSequence_;
}

void UiEventSystem::Unregister(Canvas* canvas) {
  // Entries of destroyed canvases are removed in the same sweep.
  canvases_.erase(std::remove_if(canvases_.begin(), canvases_.end(),
                                 [canvas](const Entry& e) { return !e.canvas || e.canvas.get() == canvas; }),
                  canvases_.end());
}

void UiEventSystem::SortedCanvases(std::vector<Canvas*>& sorted) const {
  // A member buffer reused between calls. It points into canvases_, so its contents hold only
  // until that list next changes.
  std::vector<const Entry*>& live = liveCanvases_;
  live.clear();
  for (const Entry& e : canvases_)
    if (e.canvas && e.canvas->isActiveAndEnabled()) live.push_back(&e);
  std::sort(live.begin(), live.end(), [](const Entry* a, const Entry* b) {
    if (a->canvas->sortOrder != b->canvas->sortOrder) return a->canvas->sortOrder < b->canvas->sortOrder;
    return a->sequence < b->sequence;
  });
  sorted.clear();
  for (const Entry* e : live) sorted.push_back(e->canvas.get());
}

std::optional<UiHit> UiEventSystem::Raycast(glm::vec2 screen) const {
  const auto canvases = SortedCanvases();
  // Both walks run backwards, so the highest canvas and, inside it, the latest node get the first
  // say, and the first hit ends the search.
  for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
    const glm::vec2 point = (*c)->ScreenToCanvas(screen);
    const auto nodes = FlattenCanvas(**c);
    for (auto n = nodes.rbegin(); n != nodes.rend(); ++n) {
      // Nodes in a group that lets rays through are passed over, and whatever lies behind them can
      // still be hit.
      if (!n->groups.blocksRaycasts) continue;
      Graphic* g = RaycastTargetOn(*n->object);
      if (g && NodeContains(*n, point)) return UiHit{g, *c};
    }
  }
  return std::nullopt;
}

GameObject* UiEventSystem::TargetAt(glm::vec2 screen) const {
  const auto hit = Raycast(screen);
  if (!hit) return nullptr;
  GameObject& hitObject = hit->graphic->gameObject();
  // A press on a button's picture or label belongs to the button, so the search climbs to the
  // nearest object with an enabled PointerTarget, going no higher than the canvas.
  for (Transform* t = &hitObject.transform(); t; t = t->parent()) {
    GameObject& o = t->gameObject();
    if (HasPointerTarget(o)) return &o;
    if (&o == &hit->canvas->gameObject()) break;
  }
  // With no target above, the graphic's own object is returned, so null only means that nothing
  // was hit.
  return &hitObject;
}

bool UiEventSystem::CoversForWorld(glm::vec2 screen) const {
  // In the frame a press was taken, every point counts as covered. The press may have closed the
  // popup it landed on, and the world behind would otherwise get the same press.
  return pressTakenFrame_ == world_.time().frameCount() || IsPointerOverUi(screen);
}

void UiEventSystem::RegisterLayout(SafeArea& area) { AddLayout(area, true); }
void UiEventSystem::RegisterLayout(LayoutGroup& group) { AddLayout(group, false); }

void UiEventSystem::AddLayout(Behaviour& element, bool safeArea) {
  UnregisterLayout(element);
  // The flag records the real type, which RefreshLayout needs for its cast back from Behaviour.
  layouts_.push_back({element.handle<Behaviour>(), safeArea});
}

void UiEventSystem::UnregisterLayout(Behaviour& element) {
  std::erase_if(layouts_, [&element](const LayoutEntry& e) { return e.element.get() == &element; });
}

void UiEventSystem::RefreshLayout() {
  std::erase_if(layouts_, [](const LayoutEntry& e) { return !e.element.get(); });
  // Objects move between parents after they are enabled, so depth is read now.
  for (LayoutEntry& e : layouts_) {
    int depth = 0;
    for (const Transform* t = e.element.get()->transform().parent(); t; t = t->parent()) ++depth;
    // Parents come before children, since a child's rect depends on its parent's, and on one
    // object the safe area comes before the group. At depth 2 they get 4 and 5; a group one level
    // down gets 7.
    e.order = depth * 2 + (e.safeArea ? 0 : 1);
  }
  // Usually in order already; a stable sort would take a buffer each frame.
  const auto byOrder = [](const LayoutEntry& a, const LayoutEntry& b) { return a.order < b.order; };
  if (!std::is_sorted(layouts_.begin(), layouts_.end(), byOrder))
    std::stable_sort(layouts_.begin(), layouts_.end(), byOrder);
  // A refresh may enable or disable elements, which edits the list: walk a copy.
  layoutsWalked_.assign(layouts_.begin(), layouts_.end());
  for (const LayoutEntry& e : layoutsWalked_) {
    // Checked again for each entry, as an earlier refresh in this walk may have destroyed or
    // disabled the element.
    Behaviour* element = e.element.get();
    if (!element || !element->isActiveAndEnabled()) continue;
    if (e.safeArea)
      static_cast<SafeArea*>(element)->Refresh();
    else
      static_cast<LayoutGroup*>(element)->Apply();
  }
}

void UiEventSystem::BeforeUpdate() {
  // Comes before routing, so the hit test uses this frame's rects.
  RefreshLayout();
  if (pointer_.Route(world_.input(), [this](glm::vec2 at) { return TargetAt(at); }))
    pressTakenFrame_ = world_.time().frameCount();
}

}  // namespace engine::ui
