#pragma once
// The memory games as level types: their builders and the bot's solvers.
namespace minigames {

void RegisterMemoryLevels();
void PreloadMemoryLevels();

}  // namespace minigames
