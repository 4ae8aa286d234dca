#pragma once
// Builds a drive-the-car level from its record (positions in world units
// from the middle of the play area, its child "Play"):
//   {"builder": "car", "area": [10, 12.5], "car": [-3.5, -5.5],
//    "goal": [3.2, 3.6, 2.2, 2.2], "walls": [[x, y, w, h], ...],
//    "route": [[x, y], ...]}
// The area gets a frame of walls; "route" is the bot's way to the goal.
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

namespace minigames {

inline constexpr const char* kCarBuilderName = "car";
inline constexpr const char* kCarInstructions = "Drive to the finish!";

// The authored route to the goal, kept on the level's root for the bot.
class CarRoute : public engine::Behaviour {
 public:
  std::vector<glm::vec2> points;  // from the middle of the play area
 protected:
  bool WantsTick() const override { return false; }
};

// Throws engine::ContentError for a bad record.
engine::GameObject* BuildCarLevel(const nlohmann::json& record, engine::Transform* parent);

}  // namespace minigames
