#pragma once
// Puts together the scene object of one face: the card it sits on, the 12
// part renderers, the mystery sprite, its connection line and its collider.
#include "engine/core/game_object.h"
#include "faces/family/face.h"

namespace faces {

enum class CardStyle { Candidate, Slot, Answer };

struct FaceLook {
  const char* tag = "PERSON";
  CardStyle card = CardStyle::Candidate;
  glm::vec3 localPosition{0};
  float size = 3;  // world units across the face drawing
  // A candidate's card is tinted by the person's gender (blue fathers, pink
  // mothers); slots and answers keep their own colours.
  Person::Gender gender = Person::Gender::Male;
};

// The object is on the face layer, tagged, under `parent`; its Face is
// returned with an empty person (the caller fills the fields).
Face* BuildFaceObject(engine::Transform& parent, const std::string& name, const FaceLook& options);

}  // namespace faces
