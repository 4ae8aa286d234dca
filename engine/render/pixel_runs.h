#pragma once
// Pictures kept on disk as runs of equal pixels. Flat cartoon art is mostly
// wide fills and clear margins, so a drawing shrinks about twelve times and
// reads back at memory speed.
//
// The stream is blocks of a 16-bit count: with its top bit set, one pixel
// (4 bytes) repeated that many times; clear, that many pixels as they are.
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

std::vector<std::uint8_t> EncodePixelRuns(std::span<const std::uint8_t> rgba);
// False when the stream is damaged: it does not fill `rgba` exactly or
// runs past its end.
bool DecodePixelRuns(std::span<const std::uint8_t> stream, std::span<std::uint8_t> rgba);

}  // namespace engine
