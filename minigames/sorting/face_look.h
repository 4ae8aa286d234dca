#pragma once
// One face of the sorting and spotting games, written in a level record by
// its traits and built from the family catalogue, so the crowds and the
// sorting faces are the family puzzle's own faces:
//   {"gender": "Female", "skin": "Pink", "hair": 3, "hairColour": "Black",
//    "eyes": 1, "eyeColour": "Blue", "brows": 2, "mouth": 1, "head": 1,
//    "accessory": "glasses", "freckles": 1, "moustache": 2, "race": "Elf"}
// Every field but "gender" may be left out (the first of each kind, no
// accessory, freckles, moustache or race). Numbers count from 1, as the art's
// file names do; accessories are named as their drawings are
// (art/faces/accessory_<name>.svg).
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "faces/model/face_catalogue.h"
#include "faces/model/person.h"
#include "faces/model/races_data.h"

namespace minigames {

struct FaceTraits {
  faces::Person::Gender gender = faces::Person::Gender::Male;
  faces::FacesData::Race skin = faces::FacesData::Race::Pink;
  faces::HairsData::HairColor hairColour = faces::HairsData::HairColor::Brown;
  faces::EyesData::EyeColor eyeColour = faces::EyesData::EyeColor::Brown;
  int head = 1, hair = 1, eyes = 1, brows = 1, mouth = 1;
  int freckles = 0, moustache = 0;  // 0: none
  std::string accessory;            // empty: none
  faces::RacesData::Races race = faces::RacesData::Races::None;

  bool operator==(const FaceTraits&) const = default;
};

// Throws engine::ContentError naming `file` and `where` for an unknown name or
// a number outside what any catalogue could hold.
FaceTraits ReadFaceTraits(const nlohmann::json& json, const std::filesystem::path& file, std::string_view where);

// The person the traits pick in a loaded catalogue, and the overlay of the
// race (null for none). Throws engine::ContentError when the catalogue has no
// such part (a style number past its list, an unknown accessory).
struct FaceLook {
  faces::Person person;
  engine::SpritePtr raceOverlay;
};
FaceLook ResolveFaceLook(const FaceTraits& traits, const faces::FaceCatalogue& catalogue,
                         const std::filesystem::path& file, std::string_view where);

// The same against the mini-games' shared catalogue; an empty look when none
// is loaded (headless logic).
FaceLook LookFor(const FaceTraits& traits, const std::filesystem::path& file, std::string_view where);

// The face (parts and overlay) on a child named "Face" of `parent`, `size`
// world units across; with no catalogue loaded, an empty "Face" object.
engine::GameObject* BuildLookFigure(engine::Transform& parent, float size, int sortingOrder, const FaceLook& look);

}  // namespace minigames
