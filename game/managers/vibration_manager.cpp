/*
 * Sends haptic patterns to the platform while the vibration switch is on. Awake copies the switch
 * from the store and SetVibration writes it back; the light tap is also held back by a timer that
 * Update runs down.
 */
#include "game/managers/vibration_manager.h"

#include "engine/core/time.h"
#include "game/managers/settings_switches.h"
#include "platform/platform_services.h"

void VibrationManager::Awake() { useVibration = settings::IsOn(settings::kVibrationKey); }

void VibrationManager::SetVibration(bool on) {
  useVibration = on;
  settings::Set(settings::kVibrationKey, on);
}

// Runs on below zero while idle, which still counts as ready.
void VibrationManager::Update() { _currentDelay -= engine::Time::Current().deltaTime(); }

void VibrationManager::Play(platform::HapticPattern pattern) {
  if (platform::PlatformServices::IsInstalled()) platform::PlatformServices::Get().haptics().Play(pattern);
}

void VibrationManager::SmallVibration() {
  // At 0.016 s a frame, 0.05 falls to 0.034, 0.018, 0.002 and then below zero, so taps pass again
  // after four updates.
  if (!useVibration || _currentDelay > 0) return;
  _currentDelay = 0.05f;
  Play(platform::HapticPattern::LightImpact);
}

void VibrationManager::MediumVibration() {
  if (useVibration) Play(platform::HapticPattern::MediumImpact);
}

void VibrationManager::StrongVibration() {
  if (useVibration) Play(platform::HapticPattern::HeavyImpact);
}

void VibrationManager::Victory() {
  if (useVibration) Play(platform::HapticPattern::Success);
}

void VibrationManager::Fail() {
  if (useVibration) Play(platform::HapticPattern::Failure);
}
