#pragma once
// The sorting and spotting games as level types: find them all and sort the
// faces, their builders and the bot's solvers.
namespace minigames {

void RegisterSortingLevels();
void PreloadSortingLevels();

}  // namespace minigames
