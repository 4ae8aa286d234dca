/*
 * Handles the changes to a scene object that the world has to hear about. A change of active state
 * is compared before and after through the whole parent chain, and the world is told only when the
 * effective result flipped. A new behaviour is tied to its owner and stored before the world gets
 * to wake it.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/world.h"

namespace engine {

GameObject::GameObject(World& world, std::string name)
    : world_(world), name_(std::move(name)), sceneName_(world.activeSceneName()), transform_(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return World::Current().CreateObject(std::move(name), parent);
}

void GameObject::SetTag(std::string tag) {
  // Tags pick the main camera.
  if (tag_ == "MainCamera" || tag == "MainCamera") world_.ForgetMainCamera();
  tag_ = std::move(tag);
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) throw std::out_of_range("layer " + std::to_string(layer) + " outside 0..31");
  layer_ = layer;
}

bool GameObject::activeInHierarchy() const {
  // The walk starts at the object itself, so one inactive ancestor is enough to make the whole
  // branch inactive.
  for (const Transform* t = &transform_; t; t = t->parent())
    if (!t->gameObject().activeSelf_) return false;
  return !destroyed_;
}

void GameObject::SetActive(bool active) {
  if (active == activeSelf_) return;
  // Must be read before the flag changes. Under an inactive parent both readings are false, so the
  // world hears nothing.
  const bool was = activeInHierarchy();
  activeSelf_ = active;
  OnHierarchyActiveMaybeChanged(was);
}

void GameObject::OnHierarchyActiveMaybeChanged(bool wasActiveInHierarchy) {
  if (wasActiveInHierarchy != activeInHierarchy()) world_.OnActiveChanged(*this);
}

void GameObject::Attach(std::shared_ptr<Behaviour> component) {
  // Comes before OnComponentAdded, because World::RefreshLive ignores a behaviour without an
  // owner.
  component->owner_ = this;
  Behaviour& ref = *component;
  components_.push_back(std::move(component));
  world_.OnComponentAdded(ref);
}

void GameObject::Detach(Behaviour* component) {
  components_.erase(std::remove_if(components_.begin(), components_.end(),
                                   [component](const auto& c) { return c.get() == component; }),
                    components_.end());
}

bool GameObject::ComponentDestroyed(const Behaviour& b) { return b.IsDestroyed(); }

}  // namespace engine
