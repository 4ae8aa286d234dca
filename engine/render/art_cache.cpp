#include "engine/render/art_cache.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <system_error>
#include <thread>

#include <unistd.h>

#include "engine/core/log.h"

namespace engine {
namespace {

// The last byte is the format: an entry an older build wrote is simply
// drawn again, it is not damaged.
constexpr std::array<char, 8> kMagic = {'P', 'A', 'R', 'T', 'C', 'A', 'C', '2'};
constexpr std::size_t kMagicFormatByte = 7;
constexpr std::uint64_t kFnvBasis = 14695981039346656037ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

std::uint64_t Fnv1a(const void* data, std::size_t size, std::uint64_t hash = kFnvBasis) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * kFnvPrime;
  return hash;
}

// A start reads tens of megabytes of pixels, so they are summed eight bytes
// a step. Each step is a bijection of the running sum, so any one changed
// word changes the result.
std::uint64_t PixelChecksum(const std::vector<std::uint8_t>& pixels) {
  std::uint64_t hash = kFnvBasis;
  std::size_t i = 0;
  for (; i + 8 <= pixels.size(); i += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, pixels.data() + i, sizeof word);
    hash = (hash ^ word) * kFnvPrime;
  }
  return Fnv1a(pixels.data() + i, pixels.size() - i, hash);
}

bool SameMagicOtherFormat(const std::array<char, 8>& magic) {
  return std::equal(magic.begin(), magic.begin() + kMagicFormatByte, kMagic.begin()) &&
         magic[kMagicFormatByte] != kMagic[kMagicFormatByte];
}

struct Header {
  std::array<char, 8> magic = kMagic;
  std::uint64_t drawing = 0;  // hash of the recoloured drawing
  std::int32_t width = 0, height = 0;
  std::uint64_t checksum = 0;  // of the pixels
};

}  // namespace

std::filesystem::path ArtCache::EntryPath(std::string_view svg, glm::ivec2 size) const {
  return folder_ / fmt::format("{:016x}-{}x{}.rgba", Fnv1a(svg.data(), svg.size()), size.x, size.y);
}

bool ArtCache::Contains(std::string_view svg, glm::ivec2 size) const {
  std::error_code ec;
  return std::filesystem::exists(EntryPath(svg, size), ec);
}

std::optional<RgbaImage> ArtCache::Load(std::string_view svg, glm::ivec2 size) {
  const std::filesystem::path path = EntryPath(svg, size);
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;  // not made yet
  Header h;
  RgbaImage image(size.x, size.y);
  in.read(reinterpret_cast<char*>(&h), sizeof h);
  if (in && SameMagicOtherFormat(h.magic)) return std::nullopt;  // written by another build: drawn again
  const bool headerOk =
      in && h.magic == kMagic && h.drawing == Fnv1a(svg.data(), svg.size()) && h.width == size.x && h.height == size.y;
  if (headerOk)
    in.read(reinterpret_cast<char*>(image.pixels.data()), static_cast<std::streamsize>(image.pixels.size()));
  if (!headerOk || !in || in.peek() != std::char_traits<char>::eof() ||
      h.checksum != PixelChecksum(image.pixels)) {
    Log::Warningf("art cache: {} is damaged; drawing it again", path.string());
    return std::nullopt;
  }
  ++hits_;
  return image;
}

void ArtCache::Store(std::string_view svg, glm::ivec2 size, const RgbaImage& image) {
  if (writeFailed_ || image.width != size.x || image.height != size.y) return;
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  const std::filesystem::path path = EntryPath(svg, size);
  // Written aside and renamed into place, so a reader never sees half a file.
  std::filesystem::path part = path;
  part += fmt::format(".{}-{}.part", getpid(), std::hash<std::thread::id>{}(std::this_thread::get_id()));
  Header h;
  h.drawing = Fnv1a(svg.data(), svg.size());
  h.width = size.x;
  h.height = size.y;
  h.checksum = PixelChecksum(image.pixels);
  bool ok = !ec;
  if (ok) {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&h), sizeof h);
    out.write(reinterpret_cast<const char*>(image.pixels.data()), static_cast<std::streamsize>(image.pixels.size()));
    ok = static_cast<bool>(out);
  }
  if (ok) std::filesystem::rename(part, path, ec);
  if (!ok || ec) {
    std::filesystem::remove(part, ec);
    if (!writeFailed_.exchange(true))
      Log::Warningf("art cache: cannot write into {}; drawings are not kept this run", folder_.string());
    return;
  }
  ++stored_;
}

}  // namespace engine
