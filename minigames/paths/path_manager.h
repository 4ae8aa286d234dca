#pragma once
// Decides a follow-the-path level: the follower reaching the end wins, a
// crash loses; either sets End, and "path_level" moves on with a win.
#include "engine/core/behaviour.h"

namespace minigames {

inline constexpr const char* kPathLevelKey = "path_level";

class PathManager : public engine::Behaviour {
 public:
  bool End = false;
  int levels = 1;  // how many path levels there are, for the level cycle

  void Win();
  void Lose();

 protected:
  bool WantsTick() const override { return false; }
};

}  // namespace minigames
