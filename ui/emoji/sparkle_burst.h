#pragma once
// A ring of sparkles that bursts out of the element's centre, twinkles and
// fades: the little fireworks of a filled tier. The sparkles are made once
// and replayed.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/render/sprite.h"

namespace engine::ui {
class Image;
}

class SparkleBurst : public engine::Behaviour {
 public:
  engine::SpritePtr sprite;  // white art, tinted per sparkle
  int count = 12;
  float innerRadius = 120;  // canvas units from the centre where they come to rest
  float outerRadius = 230;
  float minSize = 36, maxSize = 72;
  float seconds = 0.8f;

  void Play();
  int Visible() const;

  void Start() override { MakeSparkles(); }

 protected:
  bool WantsTick() const override { return false; }

 private:
  void MakeSparkles();
  void Launch(engine::ui::Image& sparkle, int index);
  std::vector<engine::ui::Image*> sparkles_;
};
