/*
 * Builds each line as two renderers, a coloured one and a wider dark one behind it. Make returns
 * only the coloured one, and LateUpdate copies its points to the other, so callers never handle
 * the casing.
 */
#include "guess/emoji/guess_line.h"

#include "engine/core/game_object.h"

namespace guess {
namespace {
constexpr float kCasing = 0.14f;
const engine::Color kInk = engine::Color::Hex(0x3a2a5d);
}  // namespace

engine::LineRenderer* GuessLine::Make(engine::Transform& parent, int sortingOrder) {
  engine::GameObject* object = engine::GameObject::Create("Line", &parent);
  auto* line = object->AddComponent<engine::LineRenderer>();
  line->width = kWidth;
  line->sortingOrder = sortingOrder;
  line->SetPositionCount(2);
  engine::GameObject* casingObject = engine::GameObject::Create("Casing", &object->transform());
  auto* casing = casingObject->AddComponent<engine::LineRenderer>();
  casing->width = kWidth + kCasing;
  casing->startColor = casing->endColor = kInk;
  // One step lower keeps the casing behind its line.
  casing->sortingOrder = sortingOrder - 1;
  auto* style = object->AddComponent<GuessLine>();
  style->line_ = line;
  style->casing_ = casing;
  return line;
}

void GuessLine::LateUpdate() {
  if (!line_ || !casing_) return;
  // Copying into the casing's own vector keeps its storage: no allocation a frame.
  casing_->SetPositionCount(line_->positionCount());
  for (int i = 0; i < line_->positionCount(); ++i) casing_->SetPosition(i, line_->GetPosition(i));
}

}  // namespace guess
