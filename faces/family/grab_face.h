#pragma once
// The player's finger on a family level: press a face (or its live line) to
// start dragging its line, release over a slot of the next row to connect,
// near one to snap to it, elsewhere to let the line spring back.
#include <vector>

#include "engine/core/behaviour.h"

namespace faces {

class Face;
class SpriteOutline;

class GrabFace : public engine::Behaviour {
 public:
  float closeRange = 1.6f;  // world units in the x-y plane
  bool grabbed = false;
  Face* grabbed_face = nullptr;
  Face* current_face = nullptr;
  std::vector<Face*> allFaces;
  SpriteOutline* selectedFaceObject = nullptr;

  void Update() override;

  // The face under the finger (through its collider or its live line), or
  // null. A miss leaves current_face as it was.
  Face* GetCurrentFace();
  void Grab();
  bool TryClosestFace();
  // Nearest in the x-y plane to the finger; the earlier face wins a tie.
  Face* GetClosestFace(const std::vector<Face*>& faces) const;

 private:
  void OnPress();
  void OnRelease();
  bool InputBlocked() const;
};

}  // namespace faces
