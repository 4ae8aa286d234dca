#pragma once
#include "game/managers/manager.h"
#include "platform/haptics.h"

// Plays the game's haptics when they are on. The light tap has a 0.05 s
// cool-down so a burst of taps (a fast fill, a swipe) feels like one.
// The switch is the player's stored one: every new manager (one per scene)
// starts from it, and switching stores it.
class VibrationManager : public Manager<VibrationManager> {
 public:
  bool useVibration = true;

  void Update() override;
  void SmallVibration();
  void MediumVibration();
  void StrongVibration();
  void Victory();
  void Fail();
  void SetVibration(bool on);
  void ToggleVibration() { SetVibration(!useVibration); }

 protected:
  void Awake() override;

 private:
  void Play(platform::HapticPattern pattern);
  float _currentDelay = 0;
};
