#pragma once
// Weak handles: how scene objects refer to each other. A handle reads as null
// once its target has been destroyed, so a stale reference can never dangle.
// get() and the bool test are the way to ask; * and -> promise a living
// target and throw DeadHandleError when it is gone.
#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace engine {

// Thrown when a handle is followed to a destroyed (or never set) target. The
// message names the target type, so the log says which reference went stale.
class DeadHandleError : public std::logic_error {
 public:
  explicit DeadHandleError(const std::type_info& target);
};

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
  T* operator->() const { return &Require(); }
  T& operator*() const { return Require(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Handle& other) const { return get() == other.get(); }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const T* other) const { return get() == other; }

  const std::weak_ptr<T>& weak() const { return target_; }
  void reset() { target_.reset(); }

 private:
  T& Require() const {
    if (T* p = get()) return *p;
    throw DeadHandleError(typeid(T));
  }

  std::weak_ptr<T> target_;
};

}  // namespace engine
