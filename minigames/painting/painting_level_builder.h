#pragma once
// Builds the mask painting levels from their records:
//   {"builder": "clean_picture", "picture": "art/...svg", "frame": "...", "dirt": "..."}
//   {"builder": "make_up", "face": "art/...svg", "goal": "..."}
// The picture is a square 8 units across under the level's header, with a
// quad collider the finger paints through and a sponge or puff under it.
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/physics/physics.h"

namespace painting {

inline constexpr const char* kCleanPictureBuilder = "clean_picture";
inline constexpr const char* kMakeUpBuilder = "make_up";
inline constexpr float kPictureSize = 8.0f;
inline constexpr float kPictureY = -0.9f;
// The picture casts its own ray for the brush and wants no pointer events:
// on the ignore-raycast layer the pointer never picks it.
inline constexpr int kPaintLayer = engine::kIgnoreRaycastLayer;
inline constexpr int kStampPixels = 32;

// Throw engine::ContentError for a bad record or drawing.
engine::GameObject* BuildCleanPictureLevel(const nlohmann::json& record, engine::Transform* parent);
engine::GameObject* BuildMakeUpLevel(const nlohmann::json& record, engine::Transform* parent);

}  // namespace painting
