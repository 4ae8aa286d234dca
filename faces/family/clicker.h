#pragma once
// A cover over a face: the face stays hidden until the player taps the cover.
#include "engine/core/behaviour.h"

namespace faces {

class Face;

class Clicker : public engine::Behaviour {
 public:
  Face* myFace = nullptr;

  // Hides the face until this clicker's collider is pressed.
  void Activate(Face* face);
  void OnPointerDown() override;

 protected:
  bool WantsTick() const override { return false; }
};

}  // namespace faces
