#pragma once
// Builds a tap-the-faces level from its record (reaction_records.h): the
// root carries TapTap and the start event; each face is a catalogue face on
// a round coloured badge.
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"

namespace minigames {

inline constexpr const char* kTapBuilderName = "tap";
inline constexpr const char* kTapInstructions = "Tap the faces!";

// Throws engine::ContentError for a bad record.
engine::GameObject* BuildTapLevel(const nlohmann::json& record, engine::Transform* parent);

}  // namespace minigames
