#pragma once
// When a reaction game may start. In a row the flow makes the next
// sub-level current at once on a win, while the camera is still on its way
// there: a finger held over that travel would slide across the world, and a
// tap meant for the last level would land on the next. So each game starts
// on the start event the flow raises when the camera has arrived (at once
// for the first sub-level), and, with no row placed (a test, a stand-alone
// run), in its Start.
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/game_object.h"

namespace minigames {

// From Awake: runs `begin` when the flow raises this level's start event.
void CallOnTurn(engine::GameObject& level, std::function<void()> begin);
// From Start: true when no flow will raise it.
bool NoTurnToWaitFor();

// A press on the interface (a popup, a screen button) is the interface's:
// the games read the pointer themselves, so each asks before it takes one.
bool PressOnInterface(glm::vec2 screen);

}  // namespace minigames
