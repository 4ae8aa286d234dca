#pragma once
// Builds the level map scene ("SagaMap") in the current world: the scrolling
// map with a button per level, the arrow over the current level, and the
// continue button that goes back to the game. Needs the sprite library
// installed (art::Install) and the UI systems made (ui::InstallUi).

// How many levels the map shows; players past the last one see it all done.
inline constexpr int kMapLevelCount = 60;

void BuildSagaMapScene();
