#pragma once
// Builds a remember-the-order level from its record:
//   {"builder": "memorize_it", "Levels": [{"TimeWaiting": 3, "Faces": 4,
//     "RandomPositions": [2, 0, 3, 1], "DistanceBetweenFaces": 2.6}, ...]}
// cycled by "memorizeit_level": Faces faces from the family catalogue, each
// sliding to the place RandomPositions names. The root carries MemorizeIt
// and the StartMinigameEvent that starts its countdown.
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "minigames/memory/memorize_it.h"

namespace minigames {

inline constexpr const char* kMemorizeBuilderName = "memorize_it";
inline constexpr const char* kMemorizeShowText = "Remember the order!";
inline constexpr const char* kMemorizeDragText = "Put them back in order!";
inline constexpr int kMemorizeFewestFaces = 3;
inline constexpr int kMemorizeMostFaces = 5;

// Throws engine::ContentError for a bad record. The faces are drawn here,
// from the catalogue (empty persons when none is loaded).
MemorizeLevelsData ReadMemorizeLevels(const nlohmann::json& record);
engine::GameObject* BuildMemorizeLevel(const nlohmann::json& record, engine::Transform* parent);

}  // namespace minigames
