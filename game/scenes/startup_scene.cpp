/*
 * Builds the first scene of the run: a plain camera, the managers and popups that outlive it, and
 * the splash. BuildRunServices makes the lasting part by itself, managers first and popups second,
 * with no camera or splash. It does not check for an earlier call, so a second one would make
 * another set of managers and another popup canvas.
 */
#include "game/scenes/startup_scene.h"

#include "engine/core/camera.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/safe_area.h"
#include "engine/ui/ui_factory.h"
#include "game/art/game_art.h"
#include "game/dev/developer_panel.h"
#include "game/flow/gamemanager.h"
#include "game/launch/splash_screen.h"
#include "game/launch/splash_view.h"
#include "game/managers/ab_test_manager.h"
#include "game/managers/ads_manager.h"
#include "game/managers/analytics.h"
#include "game/managers/review.h"
#include "game/utilities/main_camera_position_set.h"
#include "meta/coins/coin_manager.h"
#include "ui/framework/back_stack.h"
#include "ui/framework/window_manager.h"
#include "ui/popups/bonus_level_popup.h"
#include "ui/popups/message_popups.h"
#include "ui/popups/quit_popup.h"
#include "ui/popups/rate_popup.h"
#include "ui/popups/rewarded_video_popup.h"
#include "ui/popups/settings_popup.h"
#include "ui/popups/test_screen_overlay.h"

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
  managers->AddComponent<CoinManager>();
}

// Popups live for the whole run on their own canvas, above every scene's screens.
void MakePopups() {
  // Sort order 100 against the 10 of the gameplay and map HUDs is what keeps popups on top.
  engine::ui::Canvas& canvas = engine::ui::CreateCanvas(engine::World::Current(), "Popups", 100);
  engine::ui::RectTransform& safe = engine::ui::CreateElement("SafeArea", canvas.rectTransform());
  safe.gameObject().AddComponent<engine::ui::SafeArea>();
  BuildBonusLevelPopup(safe);
  BuildSettingsPopup(safe);
  BuildRatePopup(safe);
  BuildRewardedVideoPopup(safe);
  BuildInterstitialPopup(safe);
  BuildAlertPopup(safe);
  BuildQuitPopup(safe);
  canvas.gameObject().AddComponent<PopupManager>();
  // The back key closes the popup on screen, as its close button would.
  auto* back = canvas.gameObject().AddComponent<BackHandler>();
  back->layer = BackHandler::Layer::Popup;
  back->onBack = [] {
    PopupManager* manager = PopupManager::Instance();
    // With no popup open the handler reports false, meaning it did nothing with the key, whereas
    // the gameplay HUD's handler reports true in every case.
    if (!manager || !manager->currentPopup) return false;
    manager->currentPopup->Close();
    return true;
  };
  canvas.gameObject().AddComponent<BackKeyListener>();
  BuildTestScreenOverlay(engine::World::Current());
  // The hook captures nothing and sets a static flag, so it works whichever scene is loaded and
  // whether or not a Gamemanager exists at that moment.
  BonusLevelPopup::onAccepted = [] { Gamemanager::PlayedBonuLevel = true; };
}

}  // namespace

void BuildStartupScene() {
  MakeMainCamera();
  BuildRunServices();
  // Only the splash picture depends on art; the SplashScreen component is made either way.
  if (art::Installed()) BuildSplashView();
  engine::GameObject::Create("Splash")->AddComponent<SplashScreen>();
}

void BuildRunServices() {
  MakeRunManagers();
  MakePopups();
  // The developer panel is left out when no art is installed, while the managers and popups are
  // made regardless.
  if (art::Installed()) BuildDeveloperPanel();
}
