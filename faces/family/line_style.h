#pragma once
// Dresses a face's connection line: a white rim and an ink casing under the
// coloured line, and a round plug at its loose end while it is dragged. It
// only mirrors the face's own line renderer, which keeps the line's points
// and colours.
#include "engine/core/behaviour.h"
#include "engine/render/line_renderer.h"

namespace faces {

class Face;

class LineStyle : public engine::Behaviour {
 public:
  // Adds the casing and plug renderers as children of the face's object.
  static LineStyle* Attach(Face& face, engine::LineRenderer& line);

  void LateUpdate() override;

 private:
  Face* face_ = nullptr;
  engine::LineRenderer* line_ = nullptr;
  engine::LineRenderer* casing_ = nullptr;
  engine::LineRenderer* rim_ = nullptr;
  engine::LineRenderer* plugRim_ = nullptr;
  engine::LineRenderer* plug_ = nullptr;
};

}  // namespace faces
