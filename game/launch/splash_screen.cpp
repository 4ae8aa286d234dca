/*
 * Opens the game scene once both the minimum time has passed and the SDK has reported ready, in
 * either order, then waits one more delay.
 */
#include "game/launch/splash_screen.h"

#include "engine/core/world.h"
#include "game/seam/scene_names.h"
#include "platform/platform_services.h"

void SplashScreen::Awake() {
  platform::PublisherSdk& sdk = platform::PlatformServices::Get().publisher();
  // Added before Initialize, so a ready signal raised during that call is not missed.
  readyListener_ = sdk.AddReadyListener([this] { sdkReady_ = true; });
  sdk.Initialize();
}

void SplashScreen::OnDestroy() {
  if (platform::PlatformServices::IsInstalled())
    platform::PlatformServices::Get().publisher().RemoveReadyListener(readyListener_);
}

void SplashScreen::Update() {
  if (_loadingGame) return;
  _time += engine::Time::Current().deltaTime();
  if (MinTimeToWait < _time) {
    _timeCompleted = true;
  } else if (!_timeCompleted) {
    return;
  }
  if (!sdkReady_) return;
  // Set before the routine starts, so later frames cannot start a second load.
  _loadingGame = true;
  world().StartAsync(GoToGame(), "SplashScreen.GoToGame");
}

engine::Routine SplashScreen::GoToGame() {
  co_await engine::Delay(1);
  engine::World::Current().LoadScene(Scenes::kParents);
}
