#pragma once
// The reaction games as level types: their builders and the bot's solvers.
namespace minigames {

void RegisterReactionLevels();
void PreloadReactionLevels();

}  // namespace minigames
