#include "game/scenes/game_scenes.h"

#include "engine/core/world.h"
#include "game/scenes/bonus_scene.h"
#include "game/scenes/meta_core_scene.h"
#include "game/scenes/parents_scene.h"
#include "game/scenes/saga_map_scene.h"
#include "game/scenes/startup_scene.h"
#include "game/scenes/test_loader_scene.h"
#include "game/seam/scene_names.h"

void RegisterGameScenes(engine::World& world) {
  world.RegisterScene(Scenes::kStartup, BuildStartupScene);
  world.RegisterScene(Scenes::kParents, BuildParentsScene);
  world.RegisterScene(Scenes::kSagaMap, BuildSagaMapScene);
  world.RegisterScene(Scenes::kMetaCore, BuildMetaCoreScene);
  world.RegisterScene(Scenes::kTestLoader, BuildTestLoaderScene);
  world.RegisterScene(Scenes::kBonus, BuildBonusScene);
}
