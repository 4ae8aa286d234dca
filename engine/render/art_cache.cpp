#include "engine/render/art_cache.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <vector>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <system_error>
#include <thread>

#include <unistd.h>

#include "engine/core/log.h"
#include "engine/render/pixel_runs.h"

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
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;  // not made yet
  const auto fileSize = static_cast<std::size_t>(std::max<std::streamoff>(0, in.tellg()));
  in.seekg(0);
  Header h;
  RgbaImage image(size.x, size.y);
  in.read(reinterpret_cast<char*>(&h), sizeof h);
  if (in && SameMagicOtherFormat(h.magic)) return std::nullopt;  // written by another build: drawn again
  const bool headerOk =
      in && h.magic == kMagic && h.drawing == Fnv1a(svg.data(), svg.size()) && h.width == size.x && h.height == size.y;
  std::vector<std::uint8_t> runs(headerOk ? fileSize - sizeof h : 0);
  if (headerOk) in.read(reinterpret_cast<char*>(runs.data()), static_cast<std::streamsize>(runs.size()));
  if (!headerOk || !in || !DecodePixelRuns(runs, image.pixels) || h.checksum != PixelChecksum(image.pixels)) {
    Log::Warningf("art cache: {} is damaged; drawing it again", path.string());
    return std::nullopt;
  }
  // Used now: the last to be pruned.
  std::error_code ignored;
  std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now(), ignored);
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
    const std::vector<std::uint8_t> runs = EncodePixelRuns(image.pixels);
    out.write(reinterpret_cast<const char*>(runs.data()), static_cast<std::streamsize>(runs.size()));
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

long long ArtCache::Prune(std::uintmax_t maxBytes) {
  struct Kept {
    std::filesystem::path path;
    std::filesystem::file_time_type used;
    std::uintmax_t bytes;
  };
  std::vector<Kept> entries;
  std::uintmax_t total = 0;
  long long removed = 0;
  std::error_code ec;
  const auto now = std::filesystem::file_time_type::clock::now();
  for (const auto& e : std::filesystem::directory_iterator(folder_, ec)) {
    const std::filesystem::path& path = e.path();
    const auto used = e.last_write_time(ec);
    if (ec) continue;
    // Half a file a killed run left behind; a minute old, nobody writes it any more.
    if (path.extension() == ".part" && now - used > std::chrono::minutes(1)) {
      removed += std::filesystem::remove(path, ec) ? 1 : 0;
      continue;
    }
    if (path.extension() != ".rgba") continue;
    const std::uintmax_t bytes = e.file_size(ec);
    if (ec) continue;
    entries.push_back({path, used, bytes});
    total += bytes;
  }
  std::sort(entries.begin(), entries.end(), [](const Kept& a, const Kept& b) { return a.used < b.used; });
  for (const Kept& entry : entries) {
    if (total <= maxBytes) break;
    if (std::filesystem::remove(entry.path, ec)) ++removed;
    total -= entry.bytes;
  }
  return removed;
}

}  // namespace engine
