#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/routine/routine.h"

// The start-up scene: shows the logo until the SDK is ready and at least
// MinTimeToWait has passed, then opens the game. If the SDK never gets ready
// the splash stays.
class SplashScreen : public engine::Behaviour {
 public:
  float MinTimeToWait = 2;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  bool loadingGame() const { return _loadingGame; }
  bool sdkReady() const { return sdkReady_; }

 private:
  engine::Routine GoToGame();

  float _time = 0;
  bool _timeCompleted = false;
  bool sdkReady_ = false;
  bool _loadingGame = false;
  engine::ListenerId readyListener_ = 0;
};
