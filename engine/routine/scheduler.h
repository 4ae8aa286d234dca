#pragma once
// Runs every live routine at its wait point of the frame. Owned by the World.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/routine/routine.h"

namespace engine {

class Behaviour;
class Time;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time) : time_(time) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // owner may be null for asynchronous methods that belong to no behaviour.
  RoutineId Start(Routine routine, Behaviour* owner, std::string label);
  void Stop(RoutineId id);
  void StopAllOf(const Behaviour* owner);
  void StopAll();

  // Frame points, called by the World.
  void RunFixedStep(long long fixedStepIndex);
  void RunUpdate(long long frame);
  void RunEndOfFrame();

  std::size_t Count() const;
  bool IsRunning(RoutineId id) const;

  // Used by the awaitables.
  void Suspend(std::coroutine_handle<> leaf, WaitRequest request);

 private:
  struct Entry {
    RoutineId id = 0;
    Routine::handle_type root;
    std::coroutine_handle<> leaf;
    Handle<Behaviour> owner;
    bool hasOwner = false;
    std::string label;
    WaitRequest wait;
    bool waiting = false;
    bool stopped = false;
    long long registeredFrame = 0;
    long long registeredFixedStep = 0;
    double deadline = 0;
  };
  bool Ready(const Entry& e, WaitKind phase) const;
  void Resume(Entry& e);
  void Finish(Entry& e);
  void Sweep();

  const Time& time_;
  std::vector<std::unique_ptr<Entry>> entries_;
  Entry* running_ = nullptr;
  RoutineId lastId_ = 0;
  long long frame_ = 0;
  long long fixedStep_ = 0;
  int depth_ = 0;
};

}  // namespace engine
