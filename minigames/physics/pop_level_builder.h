#pragma once
// Builds a pop-the-faces level from its record:
//   {"builder": "pop", "levels": [{"count": 24, "types": 3, "columns": 6, "seed": 7}, ...]}
// "blastPop_level" picks the heap. The root carries BlastPop; the heap
// falls into a jar, each kind of face in a bubble of its own colour.
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "minigames/physics/blast_pop.h"

namespace minigames {

inline constexpr const char* kPopBuilderName = "pop";
inline constexpr const char* kPopInstructions = "Pop the matching faces!";
inline constexpr float kPopFaceRadius = 0.64f;

BlastPopData ReadBlastPopData(const nlohmann::json& record);
// Throws engine::ContentError for a bad record.
engine::GameObject* BuildPopLevel(const nlohmann::json& record, engine::Transform* parent);

}  // namespace minigames
