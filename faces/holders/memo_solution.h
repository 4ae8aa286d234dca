#pragma once
// An answer slot of the memorize game, tagged "RESULT": it holds at most one
// dragged face, and knows which face belongs there.
#include "engine/core/behaviour.h"

class DragFace;

class MemoSolution : public engine::Behaviour {
 public:
  int Solution = 0;  // the solution index of the face that belongs here
  DragFace* face = nullptr;

  bool HasFace() const { return face != nullptr; }
  void CleanFace() { face = nullptr; }
  void AttachFace(DragFace& dragged) { face = &dragged; }
  bool IsCorrectFace() const;

 protected:
  bool WantsTick() const override { return false; }
};
