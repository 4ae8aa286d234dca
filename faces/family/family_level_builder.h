#pragma once
// Builds a family level's scene objects from its record,
//   {"builder": "family", "level": "levels/family/family_001.level.json"},
// laid out for a portrait screen around the level's origin: the candidate
// parents at the top, then each row of child slots, the final slot, the
// equals sign and the answer at the bottom. The root carries the level's
// FamilyManager, GrabFace and FamilyLevelGenerator.
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "faces/model/face_catalogue.h"
#include "faces/model/family_level.h"

namespace faces {

inline constexpr const char* kFamilyBuilderName = "family";
inline constexpr const char* kInstructionsText = "Who are the parents?";

// Level files are made for a camera 10 world units high; ours shows 20.
inline constexpr float kLayoutScale = 2.0f;
inline constexpr float kSnapRange = 2.2f;  // world units from a slot's centre

// The level file a record names, under the content folder; throws
// engine::ContentError naming recordFile when the record has none.
std::filesystem::path FamilyLevelFileOf(const nlohmann::json& record, const std::filesystem::path& recordFile);

// Throws engine::ContentError for a bad record or level file.
engine::GameObject* BuildFamilyLevel(const nlohmann::json& record, engine::Transform* parent);
// The catalogue must outlive the level.
engine::GameObject* BuildFamilyLevel(const FamilyLevel& level, const FaceCatalogue& catalogue,
                                     engine::Transform* parent);

}  // namespace faces
