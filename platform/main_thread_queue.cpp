/*
 * Holds delayed callbacks against a clock that moves only by the seconds given to Tick. Post
 * stamps each one with a due time and a running number; Tick advances the clock, has TakeDue
 * remove and sort what is due, then runs it. The mutex guards the clock, the counter and the list.
 */
#include "platform/main_thread_queue.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "platform/main_thread_service.h"

namespace platform {

void MainThreadQueue::Post(double delaySeconds, std::function<void()> callback) {
  if (!callback) return;
  std::lock_guard lock(mutex_);
  entries_.push_back({now_ + std::max(0.0, delaySeconds), nextOrder_++, std::move(callback)});
}

std::vector<MainThreadQueue::Entry> MainThreadQueue::TakeDue() {
  std::lock_guard lock(mutex_);
  const auto notDue = [this](const Entry& e) { return e.due > now_ + kTimeEpsilon; };
  // Due entries go to the back so that one erase cuts them off. With now_ at 1.0, a due time of
  // 1.0 + 1e-10 already counts as due.
  const auto firstDue = std::stable_partition(entries_.begin(), entries_.end(), notDue);
  std::vector<Entry> due(std::make_move_iterator(firstDue), std::make_move_iterator(entries_.end()));
  entries_.erase(firstDue, entries_.end());
  std::sort(due.begin(), due.end(),
            [](const Entry& a, const Entry& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
  return due;
}

void MainThreadQueue::Tick(double realSeconds) {
  {
    std::lock_guard lock(mutex_);
    now_ += std::max(0.0, realSeconds);
  }
  // Run outside the lock: a callback may post the next step of its own flow, for the next Tick.
  for (Entry& entry : TakeDue()) engine::Guarded(owner_, "callback", [&] { entry.callback(); });
}

std::size_t MainThreadQueue::Pending() const {
  std::lock_guard lock(mutex_);
  return entries_.size();
}

}  // namespace platform
