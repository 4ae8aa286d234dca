#pragma once
// The stamp that lands over the final slot when a family level ends: the win
// stamp slams down with a punch, confetti and sparkles; the fail stamp slams
// down and shakes.
#include "engine/core/behaviour.h"
#include "engine/core/world.h"

namespace faces {

class ResultStamp : public engine::Behaviour {
 public:
  bool win = true;

  // A template for FamilyManager: the copy sits at the level's origin, its
  // stamp at `stampOffset` from there (over the final slot).
  static engine::Template Template(bool win, glm::vec3 stampOffset);

  void Start() override;

 protected:
  bool WantsTick() const override { return false; }

 private:
  void Landed();
};

}  // namespace faces
