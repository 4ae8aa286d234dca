#pragma once
// The player's two switches, vibration and sound. Both are kept in the store,
// so a launch starts the way the player left them; both start on.
#include <string_view>

namespace settings {

inline constexpr std::string_view kVibrationKey = "vibration_on";
inline constexpr std::string_view kSoundKey = "sound_on";

// On unless the store says 0. Any other stored value than 0 or 1 is logged
// (naming the key) and read as on, the way a fresh install starts.
bool IsOn(std::string_view key);
void Set(std::string_view key, bool on);

// Sound is one switch for every sound the game plays: the shared audio
// system is muted to match the stored switch.
bool SoundOn();
void SetSoundOn(bool on);
void ApplyStoredSound();

}  // namespace settings
