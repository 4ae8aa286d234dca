#pragma once
// The physics puzzles as level types: their builders and the bot's solvers.
namespace minigames {

void RegisterPhysicsLevels();
void PreloadPhysicsLevels();

}  // namespace minigames
