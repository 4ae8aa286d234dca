#pragma once
// A hand-laid family level before it is made: where the faces sit, what role
// each plays, how many women and men the candidate row holds, and what the
// child to be found looks like (gender, fantasy races). docs/faces.md
// describes the file.
#include <glm/glm.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "faces/model/family_level.h"

namespace levelmaker {

// A candidate copied from another face with a few traits drawn again, so the
// player has to look twice.
enum class Trait { Mouth, Eyebrows, Freckles, Accessory, Eyes, EyeColor, Hair, HairColor, Moustache, Head, Skin };

struct LookAlike {
  std::string of;  // "father", "mother" or a face id
  std::vector<Trait> change;
};

struct LayoutFace {
  std::string id;
  faces::FaceRole role = faces::FaceRole::Person;
  int layer = 0;
  glm::vec2 position{0};
  std::optional<faces::Person::Gender> gender;  // row-two partners and the middle slot
  bool final = false;
  std::vector<faces::RacesData::Races> races;  // fixed overlays of a decoy candidate
  std::optional<LookAlike> lookAlike;
};

struct Layout {
  std::string name;
  float faceSize = 1.5f;
  int numberFemale = 0;  // the first candidates of row one are women, the next men
  int numberMale = 0;
  faces::Person::Gender genderAnswerExpected = faces::Person::Gender::Male;
  std::vector<faces::RacesData::Races> racesAnswer;
  std::optional<glm::vec2> equals;  // where the equals sign goes
  std::vector<LayoutFace> faces;

  bool threeRows() const;
};

// Throws engine::ContentError naming the file and field of the first problem.
Layout ReadLayout(const std::filesystem::path& file);
Layout LayoutFromJson(const nlohmann::json& json, const std::filesystem::path& file = "<layout>");

std::string_view TraitName(Trait trait);

}  // namespace levelmaker
