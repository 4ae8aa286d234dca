#pragma once
// Rasterised drawings kept on disk between runs, so a start only rasterises
// what changed. An entry is named by a hash of the recoloured drawing (its
// text with the palette applied, so content and palette both count) and the
// pixel size; a changed drawing simply misses, and the entries used least
// lately go when the folder grows past its budget. Each file carries its own
// size and a checksum of its pixels: a damaged or cut-short file is logged
// once, rasterised again and rewritten. A folder that cannot be written only
// turns the cache off for the run. Safe to use from several threads.
#include <glm/glm.hpp>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/render/pixel_ops.h"

namespace engine {

class ArtCache {
 public:
  explicit ArtCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

  const std::filesystem::path& folder() const { return folder_; }
  std::filesystem::path EntryPath(std::string_view svg, glm::ivec2 size) const;

  std::optional<RgbaImage> Load(std::string_view svg, glm::ivec2 size);
  // An entry of that name is on disk (not checked: Load does that).
  bool Contains(std::string_view svg, glm::ivec2 size) const;
  void Store(std::string_view svg, glm::ivec2 size, const RgbaImage& image);
  // Deletes the entries used least lately until the folder holds at most
  // `maxBytes`, and any half-written file a killed run left. A hit counts
  // as a use. Returns how many files went.
  long long Prune(std::uintmax_t maxBytes);
  // A whole level list's drawings at a phone's 1080x1920 take about 23 MB:
  // room for them and for what a content update leaves behind.
  static constexpr std::uintmax_t kBudgetBytes = 128ull << 20;

  long long hits() const { return hits_; }
  long long stored() const { return stored_; }

 private:
  std::filesystem::path folder_;
  std::atomic<long long> hits_{0};
  std::atomic<long long> stored_{0};
  std::atomic<bool> writeFailed_{false};
};

}  // namespace engine
