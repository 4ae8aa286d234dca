#pragma once
// Builds the level map scene ("SagaMap") in the current world: the scrolling
// map with a button per level, the arrow over the current level, and the
// continue button that goes back to the game. Needs the sprite library
// installed (art::Install) and the UI systems made (ui::InstallUi).
#include "game/map/map_path.h"

// How many levels one page of the map shows; past the last one the map pages on.
inline constexpr int kMapLevelCount = map_path::kLevelsPerPage;

void BuildSagaMapScene();
