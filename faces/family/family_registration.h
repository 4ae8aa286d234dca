#pragma once
// The family level type at start-up.
namespace faces {

// Adds the "family" level builder and its autoplay solver. Call once,
// before the level catalogue is loaded.
void RegisterFamilyLevels();

// Loads the face catalogue and rasterises every face drawing and effect
// sprite in one batch (on every core), so the first family level does not
// stall. Call after the sprite library is installed, e.g. while the splash
// screen shows; without a library it does nothing.
void PreloadFamilyLevels();

}  // namespace faces
