#pragma once
// Which of the level's pictures a sorting face shows: faces are stacks of
// parts, so the kind is kept beside them rather than read off one sprite.
#include "engine/core/behaviour.h"

namespace minigames {

class SortPicture : public engine::Behaviour {
 public:
  int picture = 0;

 protected:
  bool WantsTick() const override { return false; }
};

}  // namespace minigames
