#pragma once
// A line drawn from a parent emoji to the question: the coloured line the
// game sets, with an ink casing that follows it so it reads on any backdrop.
#include "engine/core/behaviour.h"
#include "engine/render/line_renderer.h"

namespace guess {

class GuessLine : public engine::Behaviour {
 public:
  static constexpr float kWidth = 0.3f;

  // A new line object under `parent`, with two points at the origin.
  static engine::LineRenderer* Make(engine::Transform& parent, int sortingOrder);

  void LateUpdate() override;

 private:
  engine::LineRenderer* line_ = nullptr;
  engine::LineRenderer* casing_ = nullptr;
};

}  // namespace guess
