#pragma once
// One-shot sounds through SDL_mixer. Each play takes a free channel, so
// quick repeats overlap instead of cutting each other off. Without an audio
// device (CI, a muted phone with no output) the system stays silent, says so
// once in the log, and every call still works.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/pcm_synth.h"

namespace engine {

class AudioSystem {
 public:
  AudioSystem();
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  static AudioSystem& Shared();

  // Opens the device and makes the built-in sounds ("click", "coin", "win",
  // "pop", "whoosh"). Returns false when silent.
  bool Init(int channels = 16);
  void Shutdown();
  bool available() const { return open_; }

  // Adds or replaces a sound.
  void Add(std::string name, const PcmClip& clip);
  bool Has(std::string_view name) const { return clips_.count(std::string(name)) > 0; }
  const PcmClip* Clip(std::string_view name) const;

  // Plays a sound once; returns the channel, or -1 (silent, muted, unknown
  // name, or every channel busy).
  int Play(std::string_view name, float volume = 1);
  bool IsPlaying(int channel) const;
  void StopAll();

  void SetMuted(bool muted);
  bool muted() const { return muted_; }
  long long playRequests() const { return playRequests_; }

 private:
  struct Loaded;
  std::map<std::string, std::unique_ptr<Loaded>, std::less<>> clips_;
  bool open_ = false;
  bool startedSubsystem_ = false;
  bool warnedSilent_ = false;
  bool muted_ = false;
  long long playRequests_ = 0;
  int outRate_ = 44100;
  unsigned short outFormat_ = 0;
  int outChannels_ = 2;
};

}  // namespace engine
