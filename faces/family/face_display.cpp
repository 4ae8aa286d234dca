// How a face shows a person: the 12 part renderers, or the mystery sprite
// when the person is empty.
#include "engine/core/world.h"
#include "faces/family/face.h"
#include "faces/family/family_level_generator.h"
#include "faces/family/family_manager.h"

namespace faces {

void Face::Start() {
  lr = GetComponent<engine::LineRenderer>();
  if (lr) {
    const glm::vec3 at = transform().position();
    lr->SetPositionCount(2);
    // Both ends start at the face's own x and y, so no line is seen until point 1 is moved.
    // Dragging, connecting and cancelling move point 1 only; point 0 stays here, at z 0.
    lr->SetPosition(0, {at.x, at.y, 0});
    lr->SetPosition(1, at);
  }
  spriteRenderer = GetComponent<engine::SpriteRenderer>();
  if (spriteRenderer)
    if (FamilyManager* manager = FamilyManager::For(gameObject())) spriteRenderer->sprite = manager->mystery_face;
  _levelGenerator = FamilyLevelGenerator::For(gameObject());
  if (PersonIsNull()) {
    if (spriteRenderer) spriteRenderer->SetEnabled(true);
  } else {
    MakeFace(current_person);
  }
  FindAnswer();
}

// Always leaves the mystery sprite off, whatever the person, so callers that want it shown enable
// it after this call. There must be at least as many entries in faceParts as body parts, or at()
// throws std::out_of_range.
void Face::MakeFace(const Person& person) {
  const Person shown = person;  // `person` may be one of our own fields
  current_person = shown;
  if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
  if (spriteRenderer) spriteRenderer->SetEnabled(false);
  for (std::size_t i = 0; i < shown.bodyParts.size(); ++i)
    faceParts.at(i)->RequireComponent<engine::SpriteRenderer>().sprite = shown.bodyParts[i];
}

bool Face::PersonIsNull() const { return current_person.IsNull(); }

void Face::MakeNullPerson() {
  MakeFace(Person());
  if (spriteRenderer) spriteRenderer->SetEnabled(true);
}

// The first sibling tagged ANSWER that is met ends the search. The answer face is among its
// parent's children too, so it can find itself. result_person is a copy of the person the answer
// has at this moment.
void Face::FindAnswer() {
  engine::Transform* row = transform().parent();
  if (!row) return;
  for (engine::Transform* sibling : row->children()) {
    if (!sibling->gameObject().CompareTag("ANSWER")) continue;
    AnswerFace = engine::HandleTo(sibling->gameObject().GetComponent<Face>());
    if (AnswerFace) result_person = AnswerFace->current_person;
    return;
  }
}

// Throws instead of returning null, which is why callers use the result without a check.
FamilyLevelGenerator* Face::GeneratorAmongAncestors() const {
  if (auto* generator = gameObject().GetComponentInParent<FamilyLevelGenerator>()) return generator;
  throw std::logic_error("face " + gameObject().name() + " is not inside a family level");
}

}  // namespace faces
