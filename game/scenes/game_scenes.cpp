#include "game/scenes/game_scenes.h"

#include "engine/core/camera.h"
#include "engine/core/world.h"
#include "game/launch/ab_test_manager.h"
#include "game/launch/splash_screen.h"
#include "game/scenes/scene_names.h"
#include "services/ads_manager.h"
#include "services/analytics.h"
#include "services/review.h"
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

// The managers that live for the whole run. They must exist, with their SDK
// listeners registered, before the SDK reports ready.
void MakeRunManagers() {
  engine::GameObject* managers = engine::GameObject::Create("Managers");
  managers->AddComponent<ABTestManager>();
  managers->AddComponent<Analytics>();
  managers->AddComponent<AdsManager>();
  managers->AddComponent<AndroidReviewManager>();
  managers->AddComponent<RateUsManager>();
}

void BuildStartup() {
  MakeMainCamera();
  MakeRunManagers();
  engine::GameObject::Create("Splash")->AddComponent<SplashScreen>();
}

}  // namespace

void RegisterGameScenes(engine::World& world) {
  world.RegisterScene(Scenes::kStartup, BuildStartup);
  world.RegisterScene(Scenes::kParents, [] { MakeMainCamera(); });
}
