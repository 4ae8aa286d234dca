#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/singleton.h"
#include "game/seam/scene_names.h"

// Scene switches bound to developer and meta buttons. Survives scene loads;
// a second loader gives up its behaviour and keeps only its object.
class SceneLoader : public engine::Behaviour {
 public:
  static inline engine::Singleton<SceneLoader, engine::SingletonRules{.survivesSceneLoads = true}> instance;

  void LoadMetaCore();
  void LoadTestScene();

 protected:
  engine::SingletonSlot* singletonSlot() override { return &instance; }
  bool WantsTick() const override { return false; }

 private:
  SceneNames _sceneNames;
};

// Scene switches for buttons: into the island scene (remembering that the
// player found it), and back to the game.
class ButtonLoadScene : public engine::Behaviour {
 public:
  std::string MetaCore = Scenes::kMetaCore;
  std::string MainGame = Scenes::kParents;

  void LoadMetaCore();
  void LoadMainGameplay();

 protected:
  bool WantsTick() const override { return false; }
};
