/*
 * Draws the dressing of a connection line as separate strokes. Attach creates the pieces once,
 * with their widths, colours and orders; LateUpdate then copies the end points of the face's line
 * into them and decides which are shown.
 */
#include "faces/family/line_style.h"

#include <glm/geometric.hpp>

#include "engine/core/world.h"
#include "faces/family/face.h"
#include "faces/family/family_look.h"

namespace faces {
namespace {

engine::LineRenderer* AddPiece(engine::Transform& face, const char* name, float width, engine::Color color, int order) {
  engine::GameObject* piece = engine::GameObject::Create(name, &face);
  auto* line = piece->AddComponent<engine::LineRenderer>();
  line->width = width;
  line->startColor = line->endColor = color;
  line->sortingOrder = order;
  return line;
}

glm::vec2 Flat(glm::vec3 p) { return {p.x, p.y}; }

}  // namespace

LineStyle* LineStyle::Attach(Face& face, engine::LineRenderer& line) {
  auto* style = face.gameObject().AddComponent<LineStyle>();
  style->face_ = &face;
  style->line_ = &line;
  // A stroke's width spans both sides, so each border counts twice. With a line of 10, a rim of 2
  // and a casing of 1, the rim stroke is 14 wide and the casing 16.
  const float rim = look::kLineWidth + 2 * look::kLineRim;
  const float casing = rim + 2 * look::kLineCasing;
  style->casing_ = AddPiece(face.transform(), "LineCasing", casing, look::Ink(), look::kLineCasingOrder);
  // One order above the casing, so that the ink shows only at the edges; the plug is layered the
  // same way.
  style->rim_ = AddPiece(face.transform(), "LineRim", rim, look::White(), look::kLineCasingOrder + 1);
  style->plugRim_ = AddPiece(face.transform(), "LinePlugRim", look::kKnobDiameter + 2 * look::kLineCasing, look::Ink(),
                             look::kKnobOrder);
  style->plug_ = AddPiece(face.transform(), "LinePlug", look::kKnobDiameter, look::White(), look::kKnobOrder + 1);
  return style;
}

void LineStyle::LateUpdate() {
  if (!line_ || line_->positionCount() < 2) return;
  const glm::vec3 from = line_->GetPosition(0);
  const glm::vec3 to = line_->GetPosition(1);
  // A line shorter than 0.05 units in the x-y plane counts as not drawn out, which hides the plug
  // as well.
  const bool visible = glm::distance(Flat(from), Flat(to)) > 0.05f;
  for (engine::LineRenderer* under : {casing_, rim_}) {
    under->SetEnabled(visible);
    under->SetPositions({from, to});
  }
  // The plug shows where the finger holds the line.
  const bool dragging = visible && face_ && face_->grabbed;
  plugRim_->SetEnabled(dragging);
  plug_->SetEnabled(dragging);
  // One point is enough here: the plug's size comes from its stroke width, the knob diameter.
  plugRim_->SetPositions({to});
  plug_->SetPositions({to});
}

}  // namespace faces
