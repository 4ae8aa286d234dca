/*
 * Turns mono 16-bit clips into SDL_mixer chunks and plays them on whichever channel is free. Init
 * opens the device and records its real format, Add converts a clip to that format and files it by
 * name, and Play looks the name up. Without a device the clips are still stored but get no chunk,
 * so lookups work and Play returns -1. Shutdown empties the table, so callers must add their own
 * sounds again after a later Init.
 */
#include "engine/audio/audio_system.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/log.h"

namespace engine {

struct AudioSystem::Loaded {
  PcmClip clip;
  std::vector<Uint8> deviceBytes;  // the clip in the device's own format
  Mix_Chunk* chunk = nullptr;
  // The chunk borrows deviceBytes without copying it, so it is freed here, while that buffer still
  // exists.
  ~Loaded() {
    if (chunk) Mix_FreeChunk(chunk);
  }
};

AudioSystem::AudioSystem() = default;

AudioSystem::~AudioSystem() { Shutdown(); }

AudioSystem& AudioSystem::Shared() {
  static AudioSystem shared;
  return shared;
}

bool AudioSystem::Init(int channels) {
  if (open_) return true;
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      startedSubsystem_ = true;
    } else if (!warnedSilent_) {
      warnedSilent_ = true;
      Log::Warningf("audio: no sound device ({}); the game stays silent", SDL_GetError());
    }
  }
  if (SDL_WasInit(SDL_INIT_AUDIO) && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 512) == 0) {
    open_ = true;
    Mix_AllocateChannels(channels);
    // Add reads these values, so they must be filled before the first sound; the device may not
    // grant the requested rate or channel count.
    Mix_QuerySpec(&outRate_, &outFormat_, &outChannels_);
  } else if (!warnedSilent_) {
    warnedSilent_ = true;
    Log::Warningf("audio: could not open the sound device ({}); the game stays silent", Mix_GetError());
  }
  // The sounds exist even when silent, so callers never special-case it.
  Add("click", synth::Click());
  Add("coin", synth::Coin());
  Add("win", synth::Win());
  Add("pop", synth::Pop());
  Add("whoosh", synth::Whoosh());
  return open_;
}

void AudioSystem::Shutdown() {
  if (open_) Mix_HaltChannel(-1);
  // Chunks are freed after playback stops and before the mixer closes.
  clips_.clear();
  if (open_) Mix_CloseAudio();
  open_ = false;
  if (startedSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  startedSubsystem_ = false;
}

void AudioSystem::Add(std::string name, const PcmClip& clip) {
  auto loaded = std::make_unique<Loaded>();
  loaded->clip = clip;
  if (open_ && !clip.samples.empty()) {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip.sampleRate, outFormat_, static_cast<Uint8>(outChannels_),
                          outRate_) >= 0) {
      const int bytes = static_cast<int>(clip.samples.size() * sizeof(std::int16_t));
      // Conversion runs in place and may need more room than the input: Click is 3086 bytes and
      // becomes 6172 on a 16-bit stereo device at 44100 Hz.
      loaded->deviceBytes.resize(static_cast<std::size_t>(bytes) * static_cast<std::size_t>(std::max(1, cvt.len_mult)));
      std::copy_n(reinterpret_cast<const Uint8*>(clip.samples.data()), bytes, loaded->deviceBytes.data());
      cvt.buf = loaded->deviceBytes.data();
      cvt.len = bytes;
      if (cvt.needed) SDL_ConvertAudio(&cvt);
      loaded->deviceBytes.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : bytes));
      loaded->chunk = Mix_QuickLoad_RAW(loaded->deviceBytes.data(), static_cast<Uint32>(loaded->deviceBytes.size()));
    }
    if (!loaded->chunk) Log::Warningf("audio: could not prepare '{}': {}", name, Mix_GetError());
  }
  // Replacing a sound that is playing must not pull its buffer away.
  if (auto it = clips_.find(name); it != clips_.end() && open_) {
    for (int c = 0; c < Mix_AllocateChannels(-1); ++c)
      if (Mix_GetChunk(c) == it->second->chunk) Mix_HaltChannel(c);
  }
  clips_[std::move(name)] = std::move(loaded);
}

// The pointer holds until the sound is replaced or Shutdown runs.
const PcmClip* AudioSystem::Clip(std::string_view name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : &it->second->clip;
}

int AudioSystem::Play(std::string_view name, float volume) {
  // Counted before any check, so muted, silent and unknown requests are included.
  ++playRequests_;
  auto it = clips_.find(name);
  if (it == clips_.end()) {
    Log::Warningf("audio: no sound named '{}'", name);
    return -1;
  }
  if (!open_ || muted_ || !it->second->chunk) return -1;
  const int channel = Mix_PlayChannel(-1, it->second->chunk, 0);
  // A channel keeps its last volume, so each play sets it; 0.5 becomes 64 of 128.
  if (channel >= 0) Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
  return channel;
}

// Mix_Playing(-1) would count every busy channel, so the -1 from a failed Play is ruled out first.
bool AudioSystem::IsPlaying(int channel) const { return open_ && channel >= 0 && Mix_Playing(channel) != 0; }

void AudioSystem::StopAll() {
  if (open_) Mix_HaltChannel(-1);
}

void AudioSystem::SetMuted(bool muted) {
  muted_ = muted;
  if (muted) StopAll();
}

}  // namespace engine
