#pragma once
// Assembling persons from the catalogue: single-part draws, a whole random
// person, and the child of two persons. Each draw uses engine::Random in a
// fixed order, so a seed replays the same faces. Child uses no chance at all:
// the child shown on a slot during play must equal, sprite for sprite, the
// child computed when the level was made.
#include "faces/model/faces_resources.h"
#include "faces/model/genes_data.h"
#include "faces/model/person.h"

namespace faces {

class LevelGenerator {
 public:
  // Both must outlive the generator.
  LevelGenerator(const FacesResourcesData& resources, const GenesData& genes)
      : resources_(&resources), genes_(&genes) {}

  const FacesResourcesData& resources() const { return *resources_; }
  const GenesData& genes() const { return *genes_; }

  // Each fills the first slot of its group (every slot for hair and head) and
  // leaves the rest of the person alone.
  void GetRandomMouth(Person& person) const;  // by the person's gender
  void GetRandomEyebrow(Person& person) const;
  void GetRandomFreckle(Person& person) const;
  void GetRandomAccessorie(Person& person) const;
  void GetRandomeEye(Person& person, EyesData::EyeColor color) const;
  void GetRandomeHair(Person& person, HairsData::HairColor color) const;
  void GetRandomMoustache(Person& person, HairsData::HairColor color) const;  // women: no draw, no change
  void GetRandomFace(Person& person, FacesData::Race race) const;             // nose, face, ears

  // Mouth, eyebrows, freckles, accessory, eyes (random colour), hair and
  // moustache (one random colour for both), head (random skin). Keeps the gender.
  void RandomAll(Person& person) const;

  // Slot by slot from the parent the gene set names; slots in no group stay empty.
  Person Child(const Person& father, const Person& mother, Person::Gender gender) const;

 private:
  const FacesResourcesData* resources_;
  const GenesData* genes_;
};

}  // namespace faces
