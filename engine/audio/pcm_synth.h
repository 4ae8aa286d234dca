#pragma once
// The game's sounds are made here, not recorded: short pieces of 16-bit mono
// PCM built from tones, noise and envelopes, the same samples on every run.
#include <cstdint>
#include <vector>

namespace engine {

struct PcmClip {
  int sampleRate = 44100;
  std::vector<std::int16_t> samples;  // mono
  double seconds() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0; }
};

namespace synth {
PcmClip Click();   // a short, soft UI tick
PcmClip Coin();    // two bright notes, a fourth apart
PcmClip Win();     // a rising major arpeggio with a held top note
PcmClip Pop();     // a quick upward blip
PcmClip Whoosh();  // a swell of filtered noise
}  // namespace synth

}  // namespace engine
