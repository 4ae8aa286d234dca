/*
 * Keeps suspended coroutines in a list and resumes each at the frame point its wait names. A wait
 * reaches Suspend through g_active, which names the scheduler, and running_, which names the
 * entry; Resume sets both, so waits work only beneath it. Stopping merely marks an entry, and
 * Sweep destroys marked ones once depth_ is back to 0, so a routine may start or stop routines,
 * itself included.
 */
#include "engine/routine/scheduler.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/behaviour.h"
#include "engine/core/guard.h"
#include "engine/core/time.h"

namespace engine {
namespace {
RoutineScheduler* g_active = nullptr;  // the scheduler of the routine being resumed
}

void SuspendCurrentRoutine(std::coroutine_handle<> leaf, WaitRequest request) {
  if (!g_active) throw std::logic_error("a routine wait was awaited outside a running routine");
  g_active->Suspend(leaf, std::move(request));
}

RoutineScheduler::~RoutineScheduler() {
  StopAll();
  Sweep();
}

RoutineId RoutineScheduler::Start(Routine routine, Behaviour* owner, std::string label) {
  // Ids count up from 1, so 0 never names a routine.
  if (!routine.Valid()) return 0;
  auto entry = std::make_unique<Entry>();
  entry->id = ++lastId_;
  // The entry owns the coroutine from here on, and Sweep has to destroy it. leaf is the innermost
  // suspended coroutine, which differs from root while a child routine is awaited.
  entry->root = routine.Release();
  entry->leaf = entry->root;
  entry->hasOwner = owner != nullptr;
  if (owner) entry->owner = owner->handle<Behaviour>();
  entry->label = std::move(label);
  Entry& e = *entry;
  entries_.push_back(std::move(entry));
  const RoutineId id = e.id;
  Resume(e);  // runs at once up to its first wait
  return id;
}

void RoutineScheduler::Suspend(std::coroutine_handle<> leaf, WaitRequest request) {
  if (!running_) throw std::logic_error("no routine is running");
  Entry& e = *running_;
  e.leaf = leaf;
  e.wait = std::move(request);
  e.waiting = true;
  e.registeredFrame = frame_;
  e.registeredFixedStep = fixedStep_;
  if (e.wait.kind == WaitKind::GameSeconds) e.deadline = time_.time() + e.wait.seconds;
  if (e.wait.kind == WaitKind::RealSeconds) e.deadline = time_.unscaledTime() + e.wait.seconds;
}

void RoutineScheduler::Resume(Entry& e) {
  // A routine may start another, which nests Resume; restoring these lets the outer one's later
  // waits register under its own entry.
  Entry* previousRunning = running_;
  RoutineScheduler* previousActive = g_active;
  running_ = &e;
  g_active = this;
  e.waiting = false;
  ++depth_;
  e.leaf.resume();
  --depth_;
  running_ = previousRunning;
  g_active = previousActive;
  // Tests root, not leaf: a finished child passes control on to its parent.
  if (e.root.done()) Finish(e);
}

void RoutineScheduler::Finish(Entry& e) {
  if (auto error = e.root.promise().error) {
    Guarded(e.label, "routine", [&] { std::rethrow_exception(error); });
  }
  e.stopped = true;
}

bool RoutineScheduler::Ready(const Entry& e, WaitKind phase) const {
  if (e.stopped || !e.waiting) return false;
  const WaitKind k = e.wait.kind;
  switch (phase) {
    // A wait made during step 7 resumes in step 8, never in the same step.
    case WaitKind::FixedStep: return k == WaitKind::FixedStep && fixedStep_ > e.registeredFixedStep;
    case WaitKind::EndOfFrame: return k == WaitKind::EndOfFrame;
    default: break;
  }
  if (frame_ <= e.registeredFrame) return false;  // never resumes in the frame it waited
  switch (k) {
    case WaitKind::NextFrame: return true;
    // A hair of tolerance: six frames of 1/60 s must count as 0.1 s.
    case WaitKind::GameSeconds: return time_.time() + 1e-7 >= e.deadline;
    case WaitKind::RealSeconds: return time_.unscaledTime() + 1e-7 >= e.deadline;
    case WaitKind::Until: {
      bool done = false;
      // done starts false, so a condition that throws doesn't count as met.
      Guarded(e.label, "routine wait condition", [&] { done = e.wait.until(); });
      return done;
    }
    default: return false;
  }
}

void RoutineScheduler::RunFixedStep(long long fixedStepIndex) {
  fixedStep_ = fixedStepIndex;
  ++depth_;
  const std::size_t n = entries_.size();
  for (std::size_t i = 0; i < n; ++i)
    if (Ready(*entries_[i], WaitKind::FixedStep)) Resume(*entries_[i]);
  --depth_;
  Sweep();
}

void RoutineScheduler::RunUpdate(long long frame) {
  frame_ = frame;
  ++depth_;
  // Routines started during the pass are appended and have already run to their first wait, so
  // they are left out. Indexing survives the vector growing, which iterators would not.
  const std::size_t n = entries_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Entry& e = *entries_[i];
    if (e.hasOwner && !e.owner) e.stopped = true;  // its behaviour is gone
    if (Ready(e, WaitKind::NextFrame)) Resume(e);
  }
  --depth_;
  Sweep();
}

void RoutineScheduler::RunEndOfFrame() {
  ++depth_;
  const std::size_t n = entries_.size();
  for (std::size_t i = 0; i < n; ++i)
    if (Ready(*entries_[i], WaitKind::EndOfFrame)) Resume(*entries_[i]);
  --depth_;
  Sweep();
}

void RoutineScheduler::Stop(RoutineId id) {
  // A routine that stops itself runs on to its next wait, then goes in the sweep that ends the
  // pass.
  for (auto& e : entries_)
    if (e->id == id) e->stopped = true;
  Sweep();
}

void RoutineScheduler::StopAllOf(const Behaviour* owner) {
  // Entries whose owner has already gone are stopped too, whichever owner was asked for.
  for (auto& e : entries_)
    if (e->hasOwner && (e->owner.get() == owner || !e->owner)) e->stopped = true;
  Sweep();
}

void RoutineScheduler::StopAll() {
  for (auto& e : entries_) e->stopped = true;
  Sweep();
}

void RoutineScheduler::Sweep() {
  if (depth_ > 0) return;  // a frame is executing; destroy it once it has suspended
  auto it = std::remove_if(entries_.begin(), entries_.end(), [](const std::unique_ptr<Entry>& e) {
    if (!e->stopped) return false;
    e->root.destroy();
    return true;
  });
  entries_.erase(it, entries_.end());
}

std::size_t RoutineScheduler::Count() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->stopped; }));
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
  return std::any_of(entries_.begin(), entries_.end(), [id](const auto& e) { return e->id == id && !e->stopped; });
}

}  // namespace engine
