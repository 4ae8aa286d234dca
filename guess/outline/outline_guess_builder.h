#pragma once
// Builds an outline-guess level: {"builder": "outline_guess", "layout": 2}.
// Every authored layout is built under the level and the record's one shows;
// in single-level mode the stored "outline_level" picks it instead.
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"

namespace guess {

inline constexpr const char* kOutlineGuessBuilderName = "outline_guess";

engine::GameObject* BuildOutlineGuessLevel(int layout, engine::Transform* parent);
engine::GameObject* BuildOutlineGuessLevel(const nlohmann::json& record, engine::Transform* parent);

}  // namespace guess
