// Sounds: made at start-up, overlapping plays, and silence without a device.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"

using namespace engine;

namespace {

TEST(AudioSystem, BuiltInSoundsAreAudibleAndShort) {
  AudioSystem audio;
  // The result is not checked: clips have to exist whether or not a device opens.
  audio.Init();
  for (const char* name : {"click", "coin", "win", "pop", "whoosh"}) {
    const PcmClip* clip = audio.Clip(name);
    ASSERT_NE(clip, nullptr) << name;
    int peak = 0;
    // A 16-bit sample can be -32768, whose magnitude only fits a wider type. The 8000 asked for
    // below is about a quarter of full scale.
    for (std::int16_t s : clip->samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 8000) << name << " is too quiet";
    EXPECT_GT(clip->seconds(), 0.02) << name;
    EXPECT_LT(clip->seconds(), 1.5) << name;
  }
  EXPECT_GT(audio.Clip("win")->seconds(), audio.Clip("click")->seconds() * 10) << "a jingle, not a tick";
}

// CI runs with SDL's dummy driver, which mixes like a real device.
TEST(AudioSystem, QuickRepeatsPlayOnTheirOwnChannels) {
  AudioSystem audio;
  ASSERT_TRUE(audio.Init()) << "SDL_AUDIODRIVER=dummy should open";
  const int first = audio.Play("coin");
  const int second = audio.Play("coin");
  ASSERT_GE(first, 0);
  ASSERT_GE(second, 0);
  EXPECT_NE(first, second);
  EXPECT_TRUE(audio.IsPlaying(first));
  EXPECT_TRUE(audio.IsPlaying(second));
  audio.SetMuted(true);
  // Muting cuts off what is already playing, and the next Play is refused with -1 instead of a
  // channel.
  EXPECT_FALSE(audio.IsPlaying(first));
  EXPECT_EQ(audio.Play("coin"), -1);
}

TEST(AudioSystem, WithoutADeviceItStaysSilentAndSaysSoOnce) {
  const char* before = std::getenv("SDL_AUDIODRIVER");
  // Copied because setenv may invalidate the text getenv pointed to.
  const std::string saved = before ? before : "";
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  LogCapture log;
  {
    AudioSystem audio;
    EXPECT_FALSE(audio.Init());
    EXPECT_FALSE(audio.Init()) << "trying again stays quiet";
    EXPECT_EQ(audio.Play("click"), -1);
    EXPECT_TRUE(audio.Has("click")) << "the game still finds its sounds";
  }
  // Counted after the inner block, so two failed Inits, a refused Play and the destructor together
  // may log it just once.
  EXPECT_EQ(log.Count("silent"), 1);
  // Only tested for null here, which tells an unset variable from one set to empty text.
  if (before)
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
