/*
 * Produces 32-bit seeds by folding the clock, by mixing uptime with a GUID hash, or by reading raw
 * system bytes. Guid and Crypto both draw through FillRandom, which throws when the system source
 * fails, so neither returns a seed made from unfilled bytes.
 */
#include "game/utilities/random_seed.h"

// First: emscripten's <sys/random.h> uses size_t without declaring it.
#include <cstddef>

#include <sys/random.h>

#include <chrono>
#include <cstring>
#include <random>
#include <stdexcept>

namespace RandomSeed {
namespace {

// The 100 ns ticks from 0001-01-01 to 1970-01-01, added to move Unix time to the earlier starting
// point.
constexpr std::int64_t kTicksAtUnixEpoch = 621355968000000000LL;

void FillRandom(unsigned char* out, std::size_t n) {
  std::size_t got = 0;
  // getrandom may deliver fewer bytes than asked, so each pass continues after those already
  // received.
  while (got < n) {
    const ssize_t r = getrandom(out + got, n - got, 0);
    if (r <= 0) throw std::runtime_error("the system's random source is unavailable");
    got += static_cast<std::size_t>(r);
  }
}

// Building the value by shifts makes it the same on every host byte order: bytes 01 00 00 80 give
// 0x80000001, returned as -2147483647.
std::int32_t ReadLittleEndian(const unsigned char* b) {
  const std::uint32_t v = static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
                          static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
  return static_cast<std::int32_t>(v);
}

}  // namespace

// For ticks 0x0000000100000003 the low half is 3 and the high half 1, so the result is 2.
int FoldTicks(std::int64_t ticks) {
  const auto u = static_cast<std::uint64_t>(ticks);
  return static_cast<int>(static_cast<std::uint32_t>(u) ^ static_cast<std::uint32_t>(u >> 32));
}

int GuidHash(const unsigned char b[16]) {
  // A GUID's hash: its first word, XOR the next two 16-bit fields packed,
  // XOR bytes 10 and 15 packed with the last word's top bits.
  const std::int32_t a = ReadLittleEndian(b);
  const std::uint32_t shortB = static_cast<std::uint32_t>(b[4] | b[5] << 8);
  const std::uint32_t shortC = static_cast<std::uint32_t>(b[6] | b[7] << 8);
  const std::uint32_t f = b[10];
  const std::uint32_t k = b[15];
  // Bytes 8, 9 and 11 to 14 don't enter the hash, so the variant bits set in Guid have no effect
  // on it, while the version bits in byte 7 do.
  return static_cast<int>(static_cast<std::uint32_t>(a) ^ ((shortB << 16) | shortC) ^ ((f << 24) | k));
}

int Time() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const std::int64_t hundredNs = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
  return FoldTicks(kTicksAtUnixEpoch + hundredNs);
}

int Guid() {
  unsigned char bytes[16];
  FillRandom(bytes, sizeof bytes);
  // Keeps the low four bits and fixes the high four: 0xab becomes 0x4b.
  bytes[7] = static_cast<unsigned char>((bytes[7] & 0x0f) | 0x40);  // version 4
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
  const auto uptime = std::chrono::steady_clock::now().time_since_epoch();
  // The cast keeps the low 32 bits, so the count turns negative after about 24.9 days of uptime.
  const auto ms = static_cast<std::int32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(uptime).count());
  return ms ^ GuidHash(bytes);
}

int Crypto() {
  unsigned char bytes[4];
  FillRandom(bytes, sizeof bytes);
  return ReadLittleEndian(bytes);
}

}  // namespace RandomSeed
