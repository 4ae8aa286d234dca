#pragma once
// Builds a find-them-all level from its record:
//   {"builder": "selector", "sprites": [<face traits>, ...]}
// (face_look.h spells the traits). The stored "selector_level" picks the
// picture to find; every picture must differ from the others.
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "minigames/sorting/face_look.h"

namespace minigames {

inline constexpr const char* kSelectorBuilderName = "selector";

// Throws engine::ContentError for a bad record.
std::vector<FaceTraits> ReadSelectorPictures(const nlohmann::json& record,
                                             const std::filesystem::path& file = "selector level record");
engine::GameObject* BuildSelectorLevel(const nlohmann::json& record, engine::Transform* parent);

}  // namespace minigames
