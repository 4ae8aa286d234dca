#pragma once
// The painting level types at start-up.
namespace painting {

// Adds the "clean_picture" and "make_up" builders and their autoplay solver.
// Call once, before the level catalogue is loaded.
void RegisterPaintingLevels();

}  // namespace painting
