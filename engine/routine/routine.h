#pragma once
// Routines are C++20 coroutines that wait on the frame clock:
//
//   engine::Routine Blink(SpriteRenderer& s) {
//     for (int i = 0; i < 3; ++i) { s.enabled = !s.enabled; co_await engine::Seconds(0.2f); }
//   }
//   StartRoutine(Blink(sprite));
//
// A routine runs at once up to its first wait. Every wait resumes on the main
// thread at a fixed point of the frame. A routine may co_await another Routine
// to run it to its end first.
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/routine/coroutine.h"

namespace engine {

using RoutineId = std::uint64_t;

class Routine {
 public:
  struct promise_type;
  using handle_type = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(handle_type h) noexcept {
      auto next = h.promise().continuation;
      return next ? next : std::noop_coroutine();
    }
    void await_resume() noexcept {}
  };

  struct promise_type {
    std::exception_ptr error;
    std::coroutine_handle<> continuation;

    Routine get_return_object() { return Routine(handle_type::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };

  Routine() = default;
  explicit Routine(handle_type h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  bool Done() const { return !handle_ || handle_.done(); }
  handle_type Release() { return std::exchange(handle_, {}); }

  // Awaiting a routine from another routine runs the child to its end.
  bool await_ready() const noexcept { return Done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
    handle_.promise().continuation = parent;
    return handle_;
  }
  void await_resume() const {
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
  }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  handle_type handle_;
};

// What a suspended routine waits for. Set by the awaitables below.
enum class WaitKind { NextFrame, EndOfFrame, FixedStep, GameSeconds, RealSeconds, Until };

struct WaitRequest {
  WaitKind kind = WaitKind::NextFrame;
  double seconds = 0;
  std::function<bool()> until;
};

// Registers the suspended coroutine with the running scheduler. Defined in
// scheduler.cpp; throws if no routine is running (awaiting outside a routine).
void SuspendCurrentRoutine(std::coroutine_handle<> leaf, WaitRequest request);

struct WaitAwaiter {
  WaitRequest request;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) { SuspendCurrentRoutine(h, std::move(request)); }
  void await_resume() const noexcept {}
};

// Resume on the next frame, after the frame's Update.
inline WaitAwaiter NextFrame() { return {{WaitKind::NextFrame, 0, {}}}; }
// Resume at the end of this frame, after drawing.
inline WaitAwaiter EndOfFrame() { return {{WaitKind::EndOfFrame, 0, {}}}; }
// Resume after the next fixed physics step.
inline WaitAwaiter FixedStep() { return {{WaitKind::FixedStep, 0, {}}}; }
// Wait in game time (stops while the time scale is 0).
inline WaitAwaiter Seconds(double s) { return {{WaitKind::GameSeconds, s, {}}}; }
// Wait in real time (ignores the time scale).
inline WaitAwaiter RealSeconds(double s) { return {{WaitKind::RealSeconds, s, {}}}; }
// Resume once the predicate holds, checked once a frame.
inline WaitAwaiter Until(std::function<bool()> pred) { return {{WaitKind::Until, 0, std::move(pred)}}; }
// An asynchronous delay in real milliseconds; resumes on the main thread.
inline WaitAwaiter Delay(int milliseconds) { return {{WaitKind::RealSeconds, milliseconds / 1000.0, {}}}; }

}  // namespace engine
