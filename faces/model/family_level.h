#pragma once
// A made family level, as stored in content/levels/family/*.level.json and
// rebuilt on screen. Persons are stored as catalogue references, so loading
// a level hands back the very sprite objects the catalogue holds and a child
// computed during play compares equal to the stored answer.
//
// Faces play three roles (the tags of the on-screen faces):
//   Person  a face the player draws lines from (a candidate parent);
//   Answer  shows the child to be explained, knows the right parents;
//   Result  a child slot: starts empty, computes the child of its two parents.
// Rows: a parent in layer r connects only to a slot in layer r + 1. A two-row
// level has candidates in layer 0 and one Final slot in layer 1; a three-row
// level adds a middle slot and its partner candidates in layer 1 and the
// Final slot in layer 2.
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "faces/model/face_catalogue.h"
#include "faces/model/person.h"
#include "faces/model/races_data.h"

namespace faces {

enum class FaceRole { Person, Answer, Result };

// A level has two or three rows (layers 0..2), and no more faces than fit on the screen; the
// fairness check's work also grows with the faces to the fourth power.
inline constexpr int kLevelRows = 3;
inline constexpr int kMaxLevelFaces = 16;

std::string_view FaceRoleTag(FaceRole role);  // "PERSON", "ANSWER", "RESULT"

struct LevelFace {
  std::string id;  // unique within the level
  FaceRole role = FaceRole::Person;
  int layer = 0;
  glm::vec2 position{0};  // world units from the level's root, y up
  // Person and Answer: the face shown. Result: an empty person whose gender
  // is the gender of the child computed on the slot.
  Person person;
  std::vector<RacesData::Races> races;  // overlays shown, in order (Result: none until play)

  // Result and Answer: the ids of the right father and mother of this slot;
  // on the answer, the pair whose child it shows (the Final slot's pair).
  std::string father;
  std::string mother;

  // Result only.
  bool final = false;  // completing this slot ends the level
  Person expected;     // the child the right parents make here

  // Answer only: every right face that has no parents of its own (for a
  // three-row level, the middle slot's pair and its partner). The answer's
  // person gender is the expected child's gender.
  std::vector<std::string> rightParents;

  bool candidate() const { return role == FaceRole::Person; }
  Person::Gender desiredGender() const { return person.gender; }  // Result: the slot's child gender
};

struct FamilyLevel {
  std::string name;
  std::uint32_t seed = 0;  // the level maker's seed that made it
  float faceSize = 1.5f;   // world units across one face
  Person::Gender genderAnswerExpected = Person::Gender::Male;
  std::vector<RacesData::Races> racesAnswer;
  int numberFemale = 0;
  int numberMale = 0;
  std::vector<LevelFace> faces;
  std::optional<glm::vec2> equals;  // where the equals sign sits, between slot and answer

  const LevelFace* Find(std::string_view id) const;
  const LevelFace& Answer() const;     // throws std::logic_error when missing
  const LevelFace& FinalSlot() const;  // likewise
};

// Throw engine::ContentError naming the file and field at the first problem
// (including a sprite reference the catalogue does not hold).
FamilyLevel ReadFamilyLevel(const std::filesystem::path& file, const FaceCatalogue& catalogue);
FamilyLevel FamilyLevelFromJson(const nlohmann::json& json, const FaceCatalogue& catalogue,
                                const std::filesystem::path& file = "<level>");
// Throws std::invalid_argument for a sprite the catalogue does not know.
nlohmann::json FamilyLevelToJson(const FamilyLevel& level, const FaceCatalogue& catalogue);
void WriteFamilyLevel(const std::filesystem::path& file, const FamilyLevel& level, const FaceCatalogue& catalogue);

}  // namespace faces
