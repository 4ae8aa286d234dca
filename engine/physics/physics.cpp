#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/core/send_to_behaviours.h"
#include "engine/core/world.h"

namespace engine {

Physics& Physics::Current() {
  World& w = World::Current();
  if (auto* p = w.GetSystem<Physics>()) return *p;
  return w.AddSystem<Physics>();
}

void Physics::Register(Collider* c) {
  if (std::find(colliders_.begin(), colliders_.end(), c) == colliders_.end()) colliders_.push_back(c);
}

void Physics::Unregister(Collider* c) {
  colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
  std::vector<RaycastHit> hits;
  for (Collider* c : Current().colliders_) {
    if (!c->isActiveAndEnabled() || !((1 << c->gameObject().layer()) & layerMask)) continue;
    if (auto hit = c->Raycast(ray, maxDistance)) hits.push_back(*hit);
  }
  std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

// The nearest hit only: no list, so a ray cast every frame allocates nothing.
std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
  std::optional<RaycastHit> nearest;
  for (Collider* c : Current().colliders_) {
    if (!c->isActiveAndEnabled() || !((1 << c->gameObject().layer()) & layerMask)) continue;
    if (auto hit = c->Raycast(ray, maxDistance); hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
  }
  return nearest;
}

GameObject* Physics::ObjectUnderPointer(glm::vec2 screen) const {
  if (interfaceCovers && interfaceCovers(screen)) return nullptr;
  Camera* cam = Camera::main();
  if (!cam) return nullptr;
  const Ray ray = cam->ScreenPointToRay(screen);
  // Objects on the ignore-raycast layer never take the pointer.
  const int mask = kAllLayers & ~(1 << kIgnoreRaycastLayer);
  GameObject* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  if (auto hit = Raycast(ray, cam->farClipPlane, mask)) {
    best = &hit->collider->gameObject();
    bestDistance = hit->distance;
  }
  for (const auto& pick : pickers_)
    if (auto other = pick(ray); other && other->second < bestDistance) {
      best = other->first;
      bestDistance = other->second;
    }
  return best;
}

void Physics::BeforeUpdate() {
  pointer_.Route(World::Current().input(), [this](glm::vec2 at) { return ObjectUnderPointer(at); });
}

void Physics::FixedStep() { UpdateTriggers(); }

// Pairs are met in the order of a loop over all pairs of the step's
// colliders, so enter and stay events keep their order however the broad
// phase finds them; exits follow in the order the pairs first touched.
void Physics::UpdateTriggers() {
  for (auto& o : overlaps_) o.seen = false;
  TakeTriggerSnapshot();
  for (const auto& [i, j] : broadPhase_.Touching(bounds_)) {
    Collider* a = snapshot_[static_cast<std::size_t>(i)].get();
    Collider* b = snapshot_[static_cast<std::size_t>(j)].get();
    // Earlier hooks of this step may have switched either off.
    if (!a || !b || !a->isActiveAndEnabled() || !b->isActiveAndEnabled()) continue;
    if (a->isTrigger || b->isTrigger) Touch(*a, *b);
  }
  SendExits();
}

// Handles and bounds as the step starts: trigger hooks may switch colliders
// on or off, or move them, while the pairs are visited.
void Physics::TakeTriggerSnapshot() {
  snapshot_.clear();
  bounds_.clear();
  for (Collider* c : colliders_) {
    if (!c->isActiveAndEnabled()) continue;
    snapshot_.push_back(c->handle<Collider>());
    Aabb& box = bounds_.emplace_back();
    c->WorldBounds(box.min, box.max);
  }
}

void Physics::Touch(Collider& a, Collider& b) {
  auto it = std::find_if(overlaps_.begin(), overlaps_.end(), [&](const Overlap& o) {
    return (o.a.get() == &a && o.b.get() == &b) || (o.a.get() == &b && o.b.get() == &a);
  });
  const bool entered = it == overlaps_.end();
  if (entered)
    overlaps_.push_back({a.handle<Collider>(), b.handle<Collider>(), true});
  else
    it->seen = true;
  SendToBehaviours(a.gameObject(), "OnTrigger",
                   [&](Behaviour& x) { entered ? x.OnTriggerEnter(b) : x.OnTriggerStay(b); });
  SendToBehaviours(b.gameObject(), "OnTrigger",
                   [&](Behaviour& x) { entered ? x.OnTriggerEnter(a) : x.OnTriggerStay(a); });
}

void Physics::SendExits() {
  for (auto& o : overlaps_) {
    if (o.seen) continue;
    Collider* a = o.a.get();
    Collider* b = o.b.get();
    if (a && b) {
      SendToBehaviours(a->gameObject(), "OnTriggerExit", [&](Behaviour& x) { x.OnTriggerExit(*b); });
      SendToBehaviours(b->gameObject(), "OnTriggerExit", [&](Behaviour& x) { x.OnTriggerExit(*a); });
    }
  }
  overlaps_.erase(std::remove_if(overlaps_.begin(), overlaps_.end(), [](const Overlap& o) { return !o.seen; }),
                  overlaps_.end());
}

void Physics::OnSceneUnloaded() { pointer_.Clear(); }

}  // namespace engine
