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

void Physics::Unregister(Collider* c) { colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end()); }

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
  std::vector<RaycastHit> hits;
  for (Collider* c : Current().colliders_) {
    if (!c->isActiveAndEnabled() || !((1 << c->gameObject().layer()) & layerMask)) continue;
    if (auto hit = c->Raycast(ray, maxDistance)) hits.push_back(*hit);
  }
  std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
  auto hits = RaycastAll(ray, maxDistance, layerMask);
  if (hits.empty()) return std::nullopt;
  return hits.front();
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

void Physics::UpdateTriggers() {
  for (auto& o : overlaps_) o.seen = false;
  // A copy: trigger hooks may switch colliders on or off.
  std::vector<Handle<Collider>>& snapshot = triggerSnapshot_;
  snapshot.clear();
  for (Collider* c : colliders_) snapshot.push_back(c->handle<Collider>());
  const std::size_t n = snapshot.size();
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i + 1; j < n; ++j) {
      Collider* a = snapshot[i].get();
      Collider* b = snapshot[j].get();
      if (!a || !b || !a->isActiveAndEnabled() || !b->isActiveAndEnabled()) continue;
      if (!(a->isTrigger || b->isTrigger)) continue;
      glm::vec3 amin, amax, bmin, bmax;
      a->WorldBounds(amin, amax);
      b->WorldBounds(bmin, bmax);
      const bool touching = glm::all(glm::lessThanEqual(amin, bmax)) && glm::all(glm::lessThanEqual(bmin, amax));
      if (!touching) continue;
      auto it = std::find_if(overlaps_.begin(), overlaps_.end(),
                             [&](const Overlap& o) { return (o.a.get() == a && o.b.get() == b) || (o.a.get() == b && o.b.get() == a); });
      const bool entered = it == overlaps_.end();
      if (entered) overlaps_.push_back({a->handle<Collider>(), b->handle<Collider>(), true});
      else it->seen = true;
      SendToBehaviours(a->gameObject(), "OnTrigger", [&](Behaviour& x) { entered ? x.OnTriggerEnter(*b) : x.OnTriggerStay(*b); });
      SendToBehaviours(b->gameObject(), "OnTrigger", [&](Behaviour& x) { entered ? x.OnTriggerEnter(*a) : x.OnTriggerStay(*a); });
    }
  }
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
