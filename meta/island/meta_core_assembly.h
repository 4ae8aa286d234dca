#pragma once
// The island scene, "MetaCore": the islands in a row over the sea, the
// chooser and filler screens, and the wallet the levels pay into.
//
// The scene "MetaCore" itself is registered from game/scenes/meta_core_scene.cpp,
// which loads the catalogue and the art and calls BuildMetaCore.
//
// It reads content/islands/islands.json and draws with the run's sprite
// library (art::Sprites(); world art at the gameplay camera's scale, screen
// height / 20 pixels per unit). An island whose data or drawings are broken
// is left out with an error naming the file and field; with none left the
// chooser says so, and the back button still leads to the levels.
#include <string>
#include <vector>

#include "engine/core/screen.h"
#include "meta/island/island_catalogue.h"
#include "meta/island/island_factory.h"
#include "meta/island/meta_core_ui.h"

class MetaEvents;
class MainMetaController;
class HoldInput;
class MainSound;
class Island;

namespace island {

class IslandSprites;

inline constexpr float kIslandRowY = -0.45f;  // world height of the islands' centres
inline constexpr float kCameraSize = 10;      // least orthographic size, which the art is rasterised for

struct MetaCoreSetup {
  IslandCatalogue catalogue;
  IslandSprites* sprites = nullptr;  // null: blank sprites (no pictures)
  IslandLayout layout;
  int fillerSpeed = 1;
  bool withSea = true;  // backdrop, clouds, gulls and glints
};

struct MetaCoreScene {
  MetaEvents* events = nullptr;
  MainMetaController* controller = nullptr;
  HoldInput* holdInput = nullptr;
  MainSound* sound = nullptr;
  std::vector<Island*> islands;
  MetaCoreUi ui;
};

// The camera size the island art is drawn for on this screen.
float CameraSizeFor(const engine::Screen& screen);

// Builds the scene's objects in the current world (inside one build, so
// every behaviour wakes with its data in place).
MetaCoreScene BuildMetaCore(const MetaCoreSetup& setup);

}  // namespace island
