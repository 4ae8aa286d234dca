#pragma once
// Find the differences as a level type: its builder and the bot's solver.
namespace minigames {

// Adds the "differences" builder and its solver. Call once, before the level
// catalogue is loaded.
void RegisterDifferencesLevels();
// Rasterises every picture part, frame and mark the shipped records show, in
// one batch, so a level never draws a picture mid-game. Without a sprite
// library it does nothing.
void PreloadDifferencesLevels();

}  // namespace minigames
