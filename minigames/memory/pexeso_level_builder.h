#pragma once
// Builds a pairs level from its record:
//   {"builder": "pexeso", "levels": [[2, 2], [2, 3], [3, 4], [4, 4]]}
// each layout [rows, columns], cycled by "pexeso_level". The root carries
// the prompt; its "Board" child carries Pexeso and the cards. The faces on
// the cards are drawn from the family catalogue, one per pair.
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "minigames/memory/pexeso.h"

namespace minigames {

inline constexpr const char* kPexesoBuilderName = "pexeso";
inline constexpr const char* kPexesoInstructions = "Find the pairs!";
inline constexpr int kPexesoMaxSide = 4;

// Throws engine::ContentError for a bad record (an odd layout included: it
// could never be won).
std::vector<PexesoLayout> ReadPexesoLayouts(const nlohmann::json& record);
engine::GameObject* BuildPexesoLevel(const nlohmann::json& record, engine::Transform* parent);
// The board's game under a level root, or null.
Pexeso* FindPexeso(const engine::GameObject& level);

}  // namespace minigames
