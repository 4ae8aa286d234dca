#pragma once
#include "game/managers/manager.h"
#include "platform/haptics.h"

// Plays the game's haptics when they are on. The light tap has a 0.05 s
// cool-down so a burst of taps (a fast fill, a swipe) feels like one.
// The switch lives only as long as this manager: a new one starts switched on.
class VibrationManager : public Manager<VibrationManager> {
 public:
  bool useVibration = true;

  void Update() override;
  void SmallVibration();
  void MediumVibration();
  void StrongVibration();
  void Victory();
  void Fail();
  void ToggleVibration() { useVibration = !useVibration; }

 private:
  void Play(platform::HapticPattern pattern);
  float _currentDelay = 0;
};
