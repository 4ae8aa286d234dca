#pragma once
// Shows one of a few catalogue faces, by picture number. Each face is built
// the first time it is asked for and then only switched on and off, so a
// game that flips between pictures every few frames makes nothing new.
// The games compare picture numbers, never sprites: a headless level with
// no art still tells its pictures apart.
#include <vector>

#include "engine/core/behaviour.h"
#include "faces/model/person.h"

namespace minigames {

class PictureView : public engine::Behaviour {
 public:
  std::vector<faces::Person> pictures;
  float size = 2.4f;  // world units across the face
  int sortingOrder = 40;

  // Any number outside the pictures shows nothing.
  void Show(int picture);
  int shown() const { return shown_; }

 protected:
  bool WantsTick() const override { return false; }

 private:
  std::vector<engine::GameObject*> figures_;  // children, by picture number; null until first shown
  int shown_ = -1;
};

// `count` faces drawn from the catalogue, no two alike (as far as the
// catalogue allows).
std::vector<faces::Person> DrawPictures(int count);

}  // namespace minigames
