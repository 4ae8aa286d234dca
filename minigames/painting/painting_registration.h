#pragma once
// The painting level types at start-up.
namespace painting {

// Adds the "clean_picture", "make_up" and "shave" builders and their
// autoplay solvers (the bonus level's nails too).
// Call once, before the level catalogue is loaded.
void RegisterPaintingLevels();

// Rasterises the pictures of every painting level in the content, so the
// first of them does not stall when it is built. Call after the sprite
// library is installed (the splash screen hides it); without one it does nothing.
void PreloadPaintingLevels();

}  // namespace painting
