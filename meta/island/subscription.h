#pragma once
// One handler on one event of another behaviour, remembered so it can be
// taken off again. The owner is held by handle: once it is gone (the scene
// is unloading) there is nothing left to take the handler off.
//
//   island::Subscription<FillerMarker> onFill;
//   onFill.To(marker, &FillerMarker::OnFillObject, [this] { OnFill(); });
//   onFill.Cancel();
//
// Subscribing again first cancels the earlier handler, so a subscriber that
// is set up twice still runs once per raise.
#include <functional>
#include <utility>

#include "engine/core/event.h"
#include "engine/core/handle.h"

namespace island {

template <typename Owner, typename... Args>
class Subscription {
 public:
  using EventMember = engine::Event<Args...> Owner::*;

  Subscription() = default;
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;

  void To(Owner& owner, EventMember event, std::function<void(Args...)> handler) {
    Cancel();
    owner_ = owner.template handle<Owner>();
    event_ = event;
    id_ = (owner.*event).Add(std::move(handler));
  }

  void Cancel() {
    if (Owner* owner = owner_.get(); owner && id_ != 0) (owner->*event_).Remove(id_);
    owner_.reset();
    id_ = 0;
  }

  bool active() const { return id_ != 0 && owner_.get() != nullptr; }
  Owner* owner() const { return owner_.get(); }

 private:
  engine::Handle<Owner> owner_;
  EventMember event_ = nullptr;
  engine::ListenerId id_ = 0;
};

}  // namespace island
