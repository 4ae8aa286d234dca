#pragma once
// On the root of a family level: the catalogue and person operations its
// faces use (the child computation above all), and the authored record the
// level was built from, with its faces by id.
#include <map>
#include <optional>
#include <string>

#include "engine/core/behaviour.h"
#include "faces/model/face_catalogue.h"
#include "faces/model/family_level.h"
#include "faces/model/level_generator.h"

namespace faces {

class Face;

class FamilyLevelGenerator : public engine::Behaviour {
 public:
  // The catalogue must outlive the level.
  void Setup(const FaceCatalogue& catalogue);
  bool ready() const { return catalogue_ != nullptr; }

  const FaceCatalogue& catalogue() const;  // throws std::logic_error before Setup
  const LevelGenerator& generator() const;
  Person Child(const Person& father, const Person& mother, Person::Gender gender) const {
    return generator().Child(father, mother, gender);
  }
  // The skin colour of a person's head; Blue for an empty person.
  FacesData::Race SkinOf(const Person& person) const;

  // Recomputes the child shown on the level's answer face from its father and mother.
  void UpdateAnswer();

  FamilyLevel level;                   // what the level was built from
  std::map<std::string, Face*> faces;  // by id

  // The generator of the level `object` belongs to, else the first in the world.
  static FamilyLevelGenerator* For(const engine::GameObject& object);

 protected:
  bool WantsTick() const override { return false; }

 private:
  const FaceCatalogue* catalogue_ = nullptr;
  std::optional<LevelGenerator> generator_;
};

}  // namespace faces
