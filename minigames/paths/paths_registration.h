#pragma once
// The path and maze games as level types: their builders and the bot's solvers.
namespace minigames {

void RegisterPathLevels();
// The art and catalogue faces, loaded before play.
void PreloadPathLevels();

}  // namespace minigames
