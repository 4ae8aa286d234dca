#pragma once
// Builds a shaving level from its record:
//   {"builder": "shave", "face": "art/...svg", "beard": "art/...svg",
//    "beard_area": [x0, y0, x1, y1], "win_steps": 80, "levels": ["shave_...", ...]}
// The beard area is in the drawing's 256 x 256 pixels from its top-left;
// "levels" lists the shaving layouts the "shave_level" counter cycles over.
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"

namespace painting {

inline constexpr const char* kShaveBuilder = "shave";
inline constexpr int kRazorPoolSize = 160;

// Throws engine::ContentError for a bad record or drawing.
engine::GameObject* BuildShaveLevel(const nlohmann::json& record, engine::Transform* parent);

}  // namespace painting
