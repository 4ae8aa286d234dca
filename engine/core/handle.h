#pragma once
// Weak handles: how scene objects refer to each other. A handle reads as null
// once its target has been destroyed, so a stale reference can never dangle.
#include <memory>

namespace engine {

template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): handles read like pointers
  explicit Handle(std::weak_ptr<T> target) : target_(std::move(target)) {}
  template <typename U>
  Handle(const Handle<U>& other) : target_(other.weak()) {}  // NOLINT: upcast like a pointer

  T* get() const {
    if (auto p = target_.lock()) {
      if (!p->IsDestroyed()) return p.get();
    }
    return nullptr;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Handle& other) const { return get() == other.get(); }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const T* other) const { return get() == other; }

  const std::weak_ptr<T>& weak() const { return target_; }
  void reset() { target_.reset(); }

 private:
  std::weak_ptr<T> target_;
};

}  // namespace engine
