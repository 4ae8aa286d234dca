/*
 * Packs RGBA8 pixels into blocks that are either one repeated pixel or a stretch of pixels copied
 * as they are, and unpacks them again. The encoder walks the picture once, letting pixels that do
 * not repeat enough pile up and writing them out just before the next run or at the end. The
 * decoder checks each block against what is left of both buffers before it copies anything.
 */
#include "engine/render/pixel_runs.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

constexpr std::uint16_t kRunBit = 0x8000;
constexpr std::size_t kMaxCount = 0x7fff;
constexpr std::size_t kMinRun = 3;  // shorter repeats cost more as a run

bool SamePixel(const std::uint8_t* a, const std::uint8_t* b) { return std::memcmp(a, b, 4) == 0; }

// Low byte first whatever the machine's own order, matching how DecodePixelRuns rebuilds the word.
void PutCount(std::vector<std::uint8_t>& out, std::uint16_t count) {
  out.push_back(static_cast<std::uint8_t>(count & 0xff));
  out.push_back(static_cast<std::uint8_t>(count >> 8));
}

// A count has 15 bits, so longer stretches are split: 40000 pixels become blocks of 32767 and
// 7233. Zero pixels write nothing, which lets the encoder call this before every run without
// emitting an empty block that the decoder would refuse.
void PutLiterals(std::vector<std::uint8_t>& out, const std::uint8_t* from, std::size_t pixels) {
  while (pixels > 0) {
    const std::size_t n = std::min(pixels, kMaxCount);
    PutCount(out, static_cast<std::uint16_t>(n));
    out.insert(out.end(), from, from + n * 4);
    from += n * 4;
    pixels -= n;
  }
}

}  // namespace

std::vector<std::uint8_t> EncodePixelRuns(std::span<const std::uint8_t> rgba) {
  std::vector<std::uint8_t> out;
  out.reserve(rgba.size() / 8);
  const std::size_t pixels = rgba.size() / 4;
  const std::uint8_t* data = rgba.data();
  std::size_t literalStart = 0, i = 0;
  while (i < pixels) {
    std::size_t run = 1;
    while (i + run < pixels && run < kMaxCount && SamePixel(data + (i + run) * 4, data + i * 4)) ++run;
    // Short repeats join the waiting literals because literalStart stays put. For A B B C C C C
    // the walk reaches the first C with three literals waiting, writes them, then writes a run of
    // 4 with the count word 0x8004.
    if (run < kMinRun) {
      i += run;
      continue;
    }
    PutLiterals(out, data + literalStart * 4, i - literalStart);
    PutCount(out, static_cast<std::uint16_t>(kRunBit | run));
    out.insert(out.end(), data + i * 4, data + i * 4 + 4);
    i += run;
    literalStart = i;
  }
  PutLiterals(out, data + literalStart * 4, pixels - literalStart);
  return out;
}

bool DecodePixelRuns(std::span<const std::uint8_t> stream, std::span<std::uint8_t> rgba) {
  std::size_t in = 0, out = 0;
  while (in < stream.size()) {
    if (stream.size() - in < 2) return false;
    const std::uint16_t word = static_cast<std::uint16_t>(stream[in] | (stream[in + 1] << 8));
    in += 2;
    const std::size_t count = word & kMaxCount;
    const bool run = (word & kRunBit) != 0;
    const std::size_t source = run ? 4 : count * 4;
    // Comparing with what remains, rather than adding to the offsets, cannot overflow, since both
    // offsets never pass their sizes.
    if (count == 0 || stream.size() - in < source || (rgba.size() - out) / 4 < count) return false;
    if (run) {
      for (std::size_t n = 0; n < count; ++n, out += 4) std::memcpy(rgba.data() + out, stream.data() + in, 4);
    } else {
      std::memcpy(rgba.data() + out, stream.data() + in, source);
      out += source;
    }
    in += source;
  }
  // Too few pixels is a failure too. On any false return, rgba may already hold the blocks decoded
  // so far.
  return out == rgba.size();
}

}  // namespace engine
