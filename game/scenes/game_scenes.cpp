#include "game/scenes/game_scenes.h"

#include "engine/core/camera.h"
#include "engine/core/world.h"
#include "game/scenes/scene_names.h"
#include "game/utilities/main_camera_position_set.h"

namespace {

engine::GameObject* MakeMainCamera() {
  engine::GameObject* camera = engine::GameObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  camera->transform().SetPosition({0, 0, -10});
  camera->AddComponent<engine::Camera>()->orthographicSize = 10;
  camera->AddComponent<MainCameraPositionSet>();
  return camera;
}

}  // namespace

void RegisterGameScenes(engine::World& world) {
  world.RegisterScene(Scenes::kStartup, [] { MakeMainCamera(); });
  world.RegisterScene(Scenes::kParents, [] { MakeMainCamera(); });
}
