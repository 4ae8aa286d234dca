#pragma once
// Builds a follow-the-path level from its record (points in world units from
// the middle of the play area, the level's child "Play"):
//   {"builder": "path", "levelCount": 4,
//    "follower": {"speed": 3, "reach": 0.1, "path": [[x, y], ...]},
//    "obstacles": [{"speed": 2, "reach": 0.1, "path": [[x, y], ...]}, ...]}
// Each figure's path is a PathEditor whose children are its waypoints.
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"

namespace minigames {

inline constexpr const char* kPathBuilderName = "path";
inline constexpr const char* kPathInstructions = "Hold to walk, let go to wait!";

// Throws engine::ContentError for a bad record.
engine::GameObject* BuildPathLevel(const nlohmann::json& record, engine::Transform* parent);

}  // namespace minigames
