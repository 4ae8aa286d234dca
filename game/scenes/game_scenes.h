#pragma once
// Every scene of the game, one file each in game/scenes/ (<name>_scene.cpp,
// with a parameterless Build<Name>Scene() that reads the installed content
// and art), registered here under its name from game/seam/scene_names.h.
#include "game/scenes/startup_scene.h"

namespace engine {
class World;
}

// Registers every scene of the game with the world. The start-up scene is
// Scenes::kStartup.
void RegisterGameScenes(engine::World& world);
