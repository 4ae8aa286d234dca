/*
 * Holds what a level's faces need to compute people: the catalogue, and a generator made from it.
 * Setup must run first, because both accessors throw until it has; after that, For leads from an
 * object to the component of its level.
 */
#include "faces/family/family_level_generator.h"

#include <stdexcept>

#include "engine/core/world.h"
#include "faces/family/face.h"
#include "faces/model/face_slots.h"

namespace faces {

void FamilyLevelGenerator::Setup(const FaceCatalogue& catalogue) {
  catalogue_ = &catalogue;
  generator_.emplace(catalogue.Generator());
}

const FaceCatalogue& FamilyLevelGenerator::catalogue() const {
  if (!catalogue_) throw std::logic_error("the family level has no face catalogue");
  return *catalogue_;
}

const LevelGenerator& FamilyLevelGenerator::generator() const {
  if (!generator_) throw std::logic_error("the family level has no face catalogue");
  return *generator_;
}

// Falls back to Blue instead of throwing when there is no head, when Setup has not run, or when
// the catalogue knows no race for the head.
FacesData::Race FamilyLevelGenerator::SkinOf(const Person& person) const {
  const auto& head = person.bodyParts[static_cast<std::size_t>(kSlotFace)];
  if (!head || !catalogue_) return FacesData::Race::Blue;
  return catalogue_->resources.faces.RaceOf(head).value_or(FacesData::Race::Blue);
}

void FamilyLevelGenerator::UpdateAnswer() {
  for (Face* face : gameObject().GetComponentsInChildren<Face>(true))
    if (face->gameObject().CompareTag("ANSWER")) face->ShowKid();
}

FamilyLevelGenerator* FamilyLevelGenerator::For(const engine::GameObject& object) {
  if (auto* own = object.GetComponentInParent<FamilyLevelGenerator>()) return own;
  return object.world().FindObjectOfType<FamilyLevelGenerator>();
}

}  // namespace faces
