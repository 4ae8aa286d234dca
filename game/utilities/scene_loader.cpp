/*
 * Passes scene names held in fields to the world's loader.
 */
#include "game/utilities/scene_loader.h"

#include "engine/core/world.h"
#include "engine/store/prefs.h"

void SceneLoader::LoadMetaCore() { world().LoadScene(_sceneNames.MetaCore); }

void SceneLoader::LoadTestScene() { world().LoadScene(_sceneNames.TestLoader); }

void ButtonLoadScene::LoadMetaCore() {
  // The scene name doubles as the stored flag's key, so changing the field changes both.
  engine::Prefs::SetInt(MetaCore, 1);
  world().LoadScene(MetaCore);
}

void ButtonLoadScene::LoadMainGameplay() { world().LoadScene(MainGame); }
