#pragma once
// Builds a maze level from its record:
//   {"builder": "maze", "levels": ["levels/maze/maze_01.txt", ...],
//    "swipeThreshold": 0.5, "speed": 18}
// The maze picks its map by "maze_level" when it starts. The root carries the
// Maze; its figure is a face from the family catalogue on a round token.
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"

namespace minigames {

inline constexpr const char* kMazeBuilderName = "maze";
inline constexpr const char* kMazeInstructions = "Swipe to reach the star!";

// Throws engine::ContentError for a bad record or map file.
engine::GameObject* BuildMazeLevel(const nlohmann::json& record, engine::Transform* parent);

}  // namespace minigames
