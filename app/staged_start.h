#pragma once
// The start's work that the first picture need not wait for: the sound
// device, every level type's art, the art cache's prune. It runs one step a
// frame from the end of the first frame on, once that frame is presented,
// so the splash is on screen first and none of its frames stalls for all
// of it at once.
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/world_system.h"

namespace parents {

class StagedStart : public engine::WorldSystem {
 public:
  using Step = std::function<void()>;
  explicit StagedStart(std::vector<Step> steps) : steps_(std::move(steps)) {}

  void EndOfFrame() override;
  bool done() const { return next_ >= steps_.size(); }

 private:
  std::vector<Step> steps_;
  std::size_t next_ = 0;
};

// The game's steps: the sound, then each level type's art queued for the
// installed sprite library's worker threads, then the prune of its art
// cache. A step finds no library installed (the run is over) does nothing.
std::vector<StagedStart::Step> GameStartSteps();

}  // namespace parents
