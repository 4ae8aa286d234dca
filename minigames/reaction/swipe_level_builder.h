#pragma once
// Builds a swipe level from its record (reaction_records.h): a zone at each
// side showing one of the level's two faces, the faces to swipe waiting in
// a pool, and the Swiper on the root. Each authored level names the genders
// of its two faces; a pair of one gender is the harder to tell apart.
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"

namespace minigames {

inline constexpr const char* kSwipeBuilderName = "swipe";
inline constexpr const char* kSwipeInstructions = "Swipe to the same face!";
inline constexpr float kSwipeZoneX = 3.55f;

// Throws engine::ContentError for a bad record.
engine::GameObject* BuildSwipeLevel(const nlohmann::json& record, engine::Transform* parent);

}  // namespace minigames
