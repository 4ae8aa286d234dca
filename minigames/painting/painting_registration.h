#pragma once
// The painting level types at start-up.
namespace painting {

// Adds the "clean_picture", "make_up" and "shave" builders and their
// autoplay solvers (the bonus level's nails too).
// Call once, before the level catalogue is loaded.
void RegisterPaintingLevels();

}  // namespace painting
