#pragma once
// Builds a pull-the-pin level from its record (world units from the middle
// of the play area):
//   {"builder": "pin",
//    "board": [x, y, w, h],                 the tank's back
//    "walls": [[x, y, w, h], [x, y, w, h, degrees], ...],
//    "pins": [{"at": [x, y], "length": 5, "angle": 0, "pull": 5}, ...],
//    "faces": [{"at": [x, y], "columns": 3, "rows": 2}, ...],   plain faces, in blocks
//    "collectables": [{"at": [x, y], "columns": 3, "rows": 1}, ...],
//    "goal": [x, y, w, h],                  the home basket sits at its bottom
//    "solution": [pin indices], "blunder": [pin indices]}
// A pin at angle 0 has its ring on the left and slides out to the left. The
// bot pulls the solution's pins in order to win, the blunder's to lose.
#include <nlohmann/json.hpp>

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

namespace minigames {

inline constexpr const char* kPinBuilderName = "pin";
inline constexpr const char* kPinInstructions = "Pull the pins in the right order!";
inline constexpr float kPinFaceRadius = 0.5f;

// The authored orders of pins, kept on the level for the bot.
class PinPlan : public engine::Behaviour {
 public:
  std::vector<int> solution;
  std::vector<int> blunder;

 protected:
  bool WantsTick() const override { return false; }
};

// Throws engine::ContentError for a bad record.
engine::GameObject* BuildPinLevel(const nlohmann::json& record, engine::Transform* parent);

}  // namespace minigames
