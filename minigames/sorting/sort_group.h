#pragma once
// A group of face holders (the holders below its object): it is full when
// every holder holds a face and all of them show the same picture.
#include <vector>

#include "engine/core/behaviour.h"
#include "faces/holders/face_holder.h"

namespace minigames {

class SortGroup : public engine::Behaviour {
 public:
  std::vector<FaceHolder*> holders;

  void Awake() override;
  bool CheckIfFull() const;

 protected:
  bool WantsTick() const override { return false; }
};

// The picture of the face a holder holds; -1 when it is empty.
int PictureOn(const FaceHolder& holder);

}  // namespace minigames
