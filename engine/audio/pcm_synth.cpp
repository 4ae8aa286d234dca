/*
 * Builds each sound in a buffer of doubles and turns it into 16-bit samples at the end. Click, Pop
 * and Whoosh fill the buffer sample by sample, while Coin and Win mix overlapping notes into it
 * through Note. Finish scales the loudest point to a chosen peak, so gains inside one sound matter
 * only relative to each other.
 */
#include "engine/audio/pcm_synth.h"

#include <algorithm>
#include <cmath>

namespace engine::synth {
namespace {

constexpr int kRate = 44100;
constexpr double kTau = 6.283185307179586;

// A float buffer that is mixed into, then scaled to 16 bits once.
struct Buffer {
  std::vector<double> v;
  explicit Buffer(double seconds) : v(static_cast<std::size_t>(seconds * kRate), 0.0) {}
  // Capped at the buffer's end, so a note that would run past it is cut short.
  std::size_t At(double seconds) const { return std::min(v.size(), static_cast<std::size_t>(seconds * kRate)); }
};

// A bell-like note: a sine with a touch of its octave and twelfth, struck
// and decaying.
void Note(Buffer& b, double start, double length, double freq, double gain, double decay) {
  const std::size_t s0 = b.At(start), s1 = b.At(start + length);
  for (std::size_t i = s0; i < s1; ++i) {
    const double t = static_cast<double>(i - s0) / kRate;
    // The 4 ms rise here and the 10 ms fall below bring both ends of the note to zero, which
    // avoids audible clicks.
    const double attack = std::min(1.0, t / 0.004);
    const double release = std::min(1.0, (length - t) / 0.01);
    const double env = attack * release * std::exp(-t * decay);
    const double phase = kTau * freq * t;
    b.v[i] += gain * env * (std::sin(phase) + 0.3 * std::sin(2 * phase) + 0.12 * std::sin(3 * phase));
  }
}

// Deterministic noise in [-1, 1].
struct Noise {
  // The state must not be zero: the shifts and xors would then give zero forever.
  std::uint32_t state = 0x2545F491u;
  double Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<double>(state) / 2147483647.5 - 1.0;
  }
};

PcmClip Finish(const Buffer& b, double peak) {
  // The tiny floor keeps an all-zero buffer from causing a division by zero.
  double max = 1e-9;
  for (double x : b.v) max = std::max(max, std::abs(x));
  PcmClip clip;
  clip.sampleRate = kRate;
  clip.samples.reserve(b.v.size());
  const double scale = peak * 32767.0 / max;
  for (double x : b.v)
    clip.samples.push_back(static_cast<std::int16_t>(std::lround(std::clamp(x * scale, -32767.0, 32767.0))));
  return clip;
}

}  // namespace

PcmClip Click() {
  Buffer b(0.035);
  Noise noise;
  for (std::size_t i = 0; i < b.v.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double env = std::exp(-t * 180);
    b.v[i] = env * (0.7 * std::sin(kTau * 1750 * t) + 0.3 * noise.Next());
  }
  return Finish(b, 0.5);
}

PcmClip Coin() {
  Buffer b(0.42);
  Note(b, 0.0, 0.09, 987.77, 1.0, 18);   // B5
  // Starts 20 ms before the first note ends, so the two overlap.
  Note(b, 0.07, 0.35, 1318.51, 1.0, 7);  // E6
  return Finish(b, 0.6);
}

PcmClip Win() {
  Buffer b(1.1);
  const double notes[] = {523.25, 659.25, 783.99, 1046.5};  // C5 E5 G5 C6
  for (int i = 0; i < 3; ++i) Note(b, 0.11 * i, 0.2, notes[i], 0.8, 8);
  Note(b, 0.33, 0.75, notes[3], 1.0, 3);
  Note(b, 0.33, 0.75, notes[1] * 2, 0.35, 3);  // a third above for brightness
  return Finish(b, 0.7);
}

PcmClip Pop() {
  Buffer b(0.09);
  double phase = 0;
  for (std::size_t i = 0; i < b.v.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double freq = 320 + 900 * (t / 0.09);
    // Phase is summed because the pitch moves: sin(kTau * freq * t) with this rising freq would
    // end near 2120 Hz instead of 1220.
    phase += kTau * freq / kRate;
    const double env = std::min(1.0, t / 0.003) * std::exp(-t * 40);
    b.v[i] = env * std::sin(phase);
  }
  return Finish(b, 0.6);
}

PcmClip Whoosh() {
  Buffer b(0.4);
  Noise noise;
  double low = 0, band = 0;
  for (std::size_t i = 0; i < b.v.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double x = t / 0.4;
    const double env = std::sin(3.14159265 * x) * std::sin(3.14159265 * x);
    // A resonant filter sweeping up and back: the "air" moving past.
    const double cutoff = 300 + 2200 * std::sin(3.14159265 * x);
    const double f = 2 * std::sin(3.14159265 * cutoff / kRate);
    // low takes the previous band, and high then takes the new low, so the order of these steps is
    // part of the filter.
    low += f * band;
    const double high = noise.Next() - low - 0.5 * band;
    band += f * high;
    b.v[i] = env * band;
  }
  return Finish(b, 0.5);
}

}  // namespace engine::synth
