#pragma once
// The authored pictures of find the differences. A picture is one face of the
// family catalogue, part by part; each difference swaps a few of its parts on
// one of the two copies and names the area of the face it covers, so every
// difference is a whole catalogue part the player can see and point at.
//
//   {"name": "granny", "backdrop": "#ffe3ec",
//    "face": {"gender": "Female", "parts": {"nose": "nose_1.svg@skin.Pink", ...}},
//    "differences": [{"change": {"eyes": "eyes_2.svg@eyes.Green"}, "area": [150, 236, 362, 306]}, ...]}
//
// Areas are in the units of the face canvas (512 across, y down), the units
// the face drawings are made in. "on" (1 or 2, default 2) says which picture
// shows the change.
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "faces/model/art_ref.h"
#include "faces/model/face_catalogue.h"
#include "faces/model/person.h"

namespace minigames {

inline constexpr float kFaceCanvas = 512;

struct PartChange {
  int slot = 0;
  faces::ArtRef art;
};

struct DifferenceSpot {
  std::vector<PartChange> changes;
  int picture = 2;    // the picture that shows the changed parts
  glm::vec4 area{0};  // x0, y0, x1, y1 on the face canvas
};

struct FindDifferencesData {
  std::string name;
  int TotalDifferences = 0;  // presses needed: one per spot
  unsigned backdrop = 0xffe3ec;
  faces::Person::Gender gender = faces::Person::Gender::Female;
  std::array<std::optional<faces::ArtRef>, faces::Person::kSlotCount> face{};  // empty = no sprite
  std::vector<DifferenceSpot> differences;
};

struct FindTheDifferencesData {
  std::vector<FindDifferencesData> Levels;
};

// The slot a part name stands for ("eyes", "hairFront", ...), or nullopt.
std::optional<int> SlotNamed(std::string_view name);

// Throws engine::ContentError naming the field: an unknown part, a bad
// reference, a change that changes nothing, a part changed twice, an area
// off the face or overlapping another.
FindTheDifferencesData ReadFindTheDifferencesData(const nlohmann::json& record);

using PictureParts = std::array<std::optional<faces::ArtRef>, faces::Person::kSlotCount>;

// The parts picture 1 or 2 shows: the face with its changes applied.
PictureParts PicturePartsOf(const FindDifferencesData& data, int picture);

// Throws engine::ContentError naming the level, picture and part when the
// catalogue does not hold a part.
void CheckPictureParts(const FindDifferencesData& data, const faces::FaceCatalogue& catalogue, int levelIndex);

}  // namespace minigames
