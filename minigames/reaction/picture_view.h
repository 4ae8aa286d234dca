#pragma once
// Shows one of a few catalogue faces, by picture number. One stack of part
// renderers serves every picture: showing another face only hands the
// parts other sprites, so a game that flips between pictures every few
// frames makes and switches nothing.
// The games compare picture numbers, never sprites: a headless level with
// no art still tells its pictures apart.
#include <vector>

#include "engine/core/behaviour.h"
#include "faces/model/person.h"

namespace engine {
class SpriteRenderer;
}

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
  void BuildParts();

  std::vector<engine::SpriteRenderer*> parts_;  // one per slot of a person, made on the first show
  int shown_ = -1;
};

// `count` faces drawn from the catalogue, no two alike (as far as the
// catalogue allows).
std::vector<faces::Person> DrawPictures(int count);

}  // namespace minigames
