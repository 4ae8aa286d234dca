#pragma once
// Builds a stop-on-the-match level from its record (reaction_records.h):
// two picture frames side by side with the sign between them and the
// pause/play button below; StopPlay on the root.
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"

namespace minigames {

inline constexpr const char* kStopBuilderName = "stop";
inline constexpr const char* kStopInstructions = "Tap when the faces match!";

// Throws engine::ContentError for a bad record.
engine::GameObject* BuildStopLevel(const nlohmann::json& record, engine::Transform* parent);

}  // namespace minigames
