#pragma once
#include <cstdint>

// Seeds for random generators, from the clock, a fresh GUID, or the system's
// cryptographic source.
namespace RandomSeed {

// The current UTC date-time's 64-bit tick count (100 ns since 0001-01-01)
// folded to 32 bits by XOR of its halves.
int Time();
// The system's millisecond tick count XOR the hash of a new random GUID.
int Guid();
// Four bytes from the cryptographic generator, read little-endian.
int Crypto();

// The folding rules, exposed for tests.
int FoldTicks(std::int64_t ticks);
int GuidHash(const unsigned char bytes[16]);

}  // namespace RandomSeed
