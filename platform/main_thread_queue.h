#pragma once
// Callbacks to run on the main thread a while from now. Post may be called from any thread (a
// real SDK's adapter posts from the SDK's own threads); the callbacks run inside Tick, on the
// thread that ticks, in the order they fall due (ties in posting order).
//
// Tick runs only what was posted before it began, so a callback never runs inside the call that
// asked for it, and one posted by a callback waits for the next Tick. A service that ticks its
// queue before anything else in its own Tick therefore hands every result to the game a frame or
// more after it was asked for, as a real service does. A callback that throws is logged and the
// rest still run.
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

class MainThreadQueue {
 public:
  explicit MainThreadQueue(std::string owner) : owner_(std::move(owner)) {}

  void Post(double delaySeconds, std::function<void()> callback);
  void Tick(double realSeconds);

  std::size_t Pending() const;

 private:
  struct Entry {
    double due = 0;
    std::uint64_t order = 0;
    std::function<void()> callback;
  };
  std::vector<Entry> TakeDue();

  std::string owner_;
  mutable std::mutex mutex_;
  std::vector<Entry> entries_;
  double now_ = 0;
  std::uint64_t nextOrder_ = 0;
};

}  // namespace platform
