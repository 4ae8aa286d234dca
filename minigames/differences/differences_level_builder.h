#pragma once
// Builds a find the differences level from its record:
//   {"builder": "differences", "levels": [{picture}, ...]}
// (differences_data.h spells a picture). "findDifferences_level" picks the
// picture. The root carries FindTheDifferences; under it the title, the
// progress row and the two framed copies of the face.
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"

namespace minigames {

inline constexpr const char* kDifferencesBuilderName = "differences";

// Throws engine::ContentError for a bad record, or for a part the face
// catalogue does not hold.
engine::GameObject* BuildDifferencesLevel(const nlohmann::json& record, engine::Transform* parent);

}  // namespace minigames
