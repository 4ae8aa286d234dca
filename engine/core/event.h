#pragma once
// Multicast events. A handler added twice runs twice; Remove takes the id that
// Add returned. Invoke works on a snapshot, so handlers may add or remove
// handlers (including themselves) while the event is being raised.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/guard.h"

namespace engine {

using ListenerId = std::uint64_t;

template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  ListenerId Add(Handler handler) {
    const ListenerId id = ++lastId_;
    entries_.push_back({id, std::move(handler)});
    return id;
  }
  ListenerId operator+=(Handler handler) { return Add(std::move(handler)); }

  bool Remove(ListenerId id) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->id == id) {
        entries_.erase(it);
        return true;
      }
    }
    return false;
  }
  void operator-=(ListenerId id) { Remove(id); }

  void Clear() { entries_.clear(); }
  bool Empty() const { return entries_.empty(); }
  std::size_t Count() const { return entries_.size(); }

  // A throwing handler stops the raise, as it stops the operation that raised it.
  void Invoke(Args... args) const {
    if (entries_.empty()) return;
    if (entries_.size() == 1) {
      // One listener (the common case, raised every frame by some): a copy of
      // its handler outlives a removal during the call, with no list copied.
      const Handler handler = entries_.front().handler;
      handler(args...);
      return;
    }
    const auto snapshot = entries_;
    for (const auto& e : snapshot) e.handler(args...);
  }
  void operator()(Args... args) const { Invoke(args...); }

 protected:
  struct Entry {
    ListenerId id;
    Handler handler;
  };
  std::vector<Entry> entries_;
  ListenerId lastId_ = 0;
};

// Raised in registration order; an exception in one callback is logged and the
// rest still run.
template <typename... Args>
class SafeCallbackList : public Event<Args...> {
 public:
  explicit SafeCallbackList(std::string name = "callback") : name_(std::move(name)) {}

  void Invoke(Args... args) const {
    if (this->entries_.empty()) return;
    const auto snapshot = this->entries_;
    for (const auto& e : snapshot) Guarded(name_, "callback", [&] { e.handler(args...); });
  }
  void operator()(Args... args) const { Invoke(args...); }

 private:
  std::string name_;
};

}  // namespace engine
