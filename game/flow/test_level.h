#pragma once
// A stand-in level for tests and the developer level list only: two world
// buttons, one that wins and one that loses. Never in a player's level list.
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"

namespace test_level {

constexpr const char* kBuilder = "test_buttons";

engine::GameObject* Build(const nlohmann::json& record, engine::Transform* parent);
// Adds the builder and its autoplay solver.
void Register();

}  // namespace test_level
