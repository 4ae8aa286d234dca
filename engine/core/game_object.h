#pragma once
// A scene object: name, tag, layer, active flag, a transform, and the
// behaviours it owns. Objects are made and owned by the World.
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/transform.h"

namespace engine {

class Behaviour;
class World;

class GameObject : public std::enable_shared_from_this<GameObject> {
 public:
  GameObject(World& world, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  // Makes an object in the current world's loading scene, optionally under a parent.
  static GameObject* Create(std::string name, Transform* parent = nullptr);

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag);
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  World& world() const { return world_; }
  const std::string& sceneName() const { return sceneName_; }
  bool IsDestroyed() const { return destroyed_; }
  Handle<GameObject> handle() { return Handle<GameObject>(weak_from_this()); }

  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Behaviour, T>, "components derive from Behaviour");
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }

  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !ComponentDestroyed(*c)) return t;
    return nullptr;
  }
  // Like GetComponent, but a missing component is an error naming the object.
  template <typename T>
  T& RequireComponent() const {
    if (T* t = GetComponent<T>()) return *t;
    throw std::runtime_error("missing component on " + name_);
  }
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent() const;

  const std::vector<std::shared_ptr<Behaviour>>& components() const { return components_; }

 private:
  friend class World;
  friend class Transform;
  void Attach(std::shared_ptr<Behaviour> component);
  void Detach(Behaviour* component);
  static bool ComponentDestroyed(const Behaviour& b);
  // Called after anything that may change activeInHierarchy (own flag or parent).
  void OnHierarchyActiveMaybeChanged(bool wasActiveInHierarchy);

  World& world_;
  std::string name_;
  std::string tag_ = "Untagged";
  std::string sceneName_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool destroyed_ = false;
  bool destroyQueued_ = false;
  bool keepOnLoad_ = false;
  Transform transform_;
  std::vector<std::shared_ptr<Behaviour>> components_;
};

}  // namespace engine

namespace engine {
// A handle to an object that may be null: for raw pointers handed in for the
// duration of a call, before they are kept.
inline Handle<GameObject> HandleTo(GameObject* object) { return object ? object->handle() : Handle<GameObject>(); }
}  // namespace engine

#include "engine/core/game_object_inl.h"
