#pragma once
// An answer slot of the memorize game, tagged "RESULT": it holds at most one
// dragged face.
#include "engine/core/behaviour.h"

class DragFace;

class MemoSolution : public engine::Behaviour {
 public:
  DragFace* face = nullptr;

  bool HasFace() const { return face != nullptr; }
  void CleanFace() { face = nullptr; }

 protected:
  bool WantsTick() const override { return false; }
};
