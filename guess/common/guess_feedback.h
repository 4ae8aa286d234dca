#pragma once
// How every guess puzzle answers the player: a green tick that pops in on
// a right answer, a red cross and a shake on a wrong one.
#include <glm/glm.hpp>

#include "engine/core/game_object.h"

namespace guess::feedback {

constexpr float kBadgeSize = 1.5f;
constexpr int kBadgeOrder = 40;

// The tick or cross badge, popped in at `at` (local to `parent`); with a
// lifetime it goes again after that many seconds (a retry may follow).
engine::GameObject* PopBadge(engine::Transform& parent, glm::vec3 at, bool right, float size = kBadgeSize,
                             float lifetime = 0);
// A short side-to-side shake of a wrong answer.
void Shake(engine::Transform& target);

}  // namespace guess::feedback
