#include "game/utilities/scene_loader.h"

#include "engine/core/world.h"
#include "engine/store/prefs.h"

SceneLoader* SceneLoader::instance = nullptr;

void SceneLoader::Awake() {
  if (!instance || instance->IsDestroyed()) {
    instance = this;
  } else {
    world().Destroy(this);
  }
  world().DontDestroyOnLoad(&gameObject());
}

void SceneLoader::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void SceneLoader::LoadMetaCore() { world().LoadScene(_sceneNames.MetaCore); }

void SceneLoader::LoadTestScene() { world().LoadScene(_sceneNames.TestLoader); }

void ButtonLoadScene::LoadMetaCore() {
  engine::Prefs::SetInt(MetaCore, 1);
  world().LoadScene(MetaCore);
}

void ButtonLoadScene::LoadMainGameplay() { world().LoadScene(MainGame); }
