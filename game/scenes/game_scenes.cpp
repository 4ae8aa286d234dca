/*
 * Ties scene names to the functions that build them. Each of the six builders goes through
 * WithSceneArt, which looks after the sprite library before the build and starts the cache miss
 * watch after it; a builder registered bare would skip both.
 */
#include "game/scenes/game_scenes.h"

#include "engine/core/world.h"
#include "game/scenes/bonus_scene.h"
#include "game/scenes/meta_core_scene.h"
#include "game/scenes/parents_scene.h"
#include "game/scenes/saga_map_scene.h"
#include "game/scenes/scene_art.h"
#include "game/scenes/startup_scene.h"
#include "game/scenes/test_loader_scene.h"
#include "game/seam/scene_names.h"

void RegisterGameScenes(engine::World& world) {
  world.RegisterScene(Scenes::kStartup, WithSceneArt(BuildStartupScene));
  world.RegisterScene(Scenes::kParents, WithSceneArt(BuildParentsScene));
  world.RegisterScene(Scenes::kSagaMap, WithSceneArt(BuildSagaMapScene));
  world.RegisterScene(Scenes::kMetaCore, WithSceneArt(BuildMetaCoreScene));
  world.RegisterScene(Scenes::kTestLoader, WithSceneArt(BuildTestLoaderScene));
  world.RegisterScene(Scenes::kBonus, WithSceneArt(BuildBonusScene));
}
