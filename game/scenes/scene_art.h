#pragma once
// A scene's art lives as long as something shows it. Each scene load first
// lets the sprite library drop what only the scene before it showed, so a
// long run holds the art of one scene and the game's resident set, not of
// every level it ever played.
#include "engine/core/world.h"

// The art the library holds at the first scene load (every level type's
// launch preload) stays resident for the run.
engine::SceneBuilder WithSceneArt(engine::SceneBuilder build);
