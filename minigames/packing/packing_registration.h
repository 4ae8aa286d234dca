#pragma once
// Pack the suitcase as a level type: its builder and the bot's solver.
namespace minigames {

void RegisterPackingLevels();

}  // namespace minigames
