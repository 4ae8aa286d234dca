#pragma once
// The art a run needs after its splash, queued one level type a frame from
// the end of the first frame on, so the splash is on screen first and no
// frame of it stalls for all of them at once. The pictures themselves are
// read or drawn on the installed sprite library's worker threads; once every
// type is queued, its art cache is pruned to its budget. With no library
// installed (the run is over) it does nothing.
#include <cstddef>

#include "engine/core/world_system.h"

namespace parents {

class StagedPreload : public engine::WorldSystem {
 public:
  void EndOfFrame() override;
  bool done() const;

 private:
  std::size_t next_ = 0;
  bool pruned_ = false;
};

}  // namespace parents
