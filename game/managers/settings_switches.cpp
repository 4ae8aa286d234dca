/*
 * Stores the switches as 0 or 1 and sets the audio system's mute to the inverse of the sound
 * switch. SetSoundOn writes the store and then mutes or unmutes; ApplyStoredSound carries the
 * stored choice to the audio system without writing.
 */
#include "game/managers/settings_switches.h"

#include <set>
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/store/prefs.h"

namespace settings {

bool IsOn(std::string_view key) {
  // A missing key gives the default 1, so it reads as on without a warning.
  const int stored = engine::Prefs::GetInt(key, 1);
  if (stored == 0 || stored == 1) return stored == 1;
  // Once per key and run: every scene's managers read the switches again.
  static std::set<std::string, std::less<>> reported;
  if (reported.insert(std::string(key)).second)
    engine::Log::Warningf("settings: stored \"{}\" is {}, not 0 or 1; reading it as on", key, stored);
  return true;
}

void Set(std::string_view key, bool on) { engine::Prefs::SetInt(key, on ? 1 : 0); }

bool SoundOn() { return IsOn(kSoundKey); }

void SetSoundOn(bool on) {
  Set(kSoundKey, on);
  engine::AudioSystem::Shared().SetMuted(!on);
}

void ApplyStoredSound() { engine::AudioSystem::Shared().SetMuted(!SoundOn()); }

}  // namespace settings
