#pragma once
// A scene's art lives as long as something shows it. Each scene load first
// lets the sprite library drop what only the scene before it showed, so a
// long run holds the art of one scene and the game's resident set, not of
// every level it ever played.
#include "engine/core/world.h"

// The art the library holds when the game first leaves the start-up scene
// (every level type's preload) stays resident for the run. A cache miss after
// a scene's first frame is logged as a hitch.
engine::SceneBuilder WithSceneArt(engine::SceneBuilder build);
