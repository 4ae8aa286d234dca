#include "engine/render/texture.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {
namespace {
std::atomic<std::uint64_t> g_nextTextureId{1};

#if defined(__GLIBC__)
// A texture's pixels are one big block, and scenes drop and remake pictures
// all the time. glibc's malloc raises its mapping threshold to the size of
// the first mapped block that is freed, and from then on serves pictures
// from the heap, which keeps a freed picture's pages and fragments. A fixed
// threshold keeps every picture in its own mapping, returned when it dies.
constexpr int kPictureMappingThreshold = 128 * 1024;
[[maybe_unused]] const bool g_picturesMapped = mallopt(M_MMAP_THRESHOLD, kPictureMappingThreshold) == 1;
#endif
}  // namespace

Texture::Texture(int width, int height, std::vector<std::uint8_t> pixels, std::string name)
    : width_(width), height_(height), name_(std::move(name)), id_(g_nextTextureId++), pixels_(std::move(pixels)) {
  if (width_ <= 0 || height_ <= 0) throw std::invalid_argument("texture size must be positive: " + name_);
  const auto expected = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4;
  if (pixels_.empty()) pixels_.assign(expected, 0);
  if (pixels_.size() != expected) throw std::invalid_argument("texture pixel count does not match its size: " + name_);
}

std::shared_ptr<Texture> Texture::Create(int width, int height, std::vector<std::uint8_t> pixels, std::string name) {
  return std::make_shared<Texture>(width, height, std::move(pixels), std::move(name));
}

std::vector<std::uint8_t>& Texture::EditPixels() {
  if (pixels_.empty()) pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
  ++version_;
  return pixels_;
}

namespace {
bool SameOwner(const std::weak_ptr<const void>& a, const std::shared_ptr<const void>& b) {
  return !a.owner_before(b) && !b.owner_before(a);
}
}  // namespace

Texture::DeviceCopy* Texture::FindCopy(const std::shared_ptr<const void>& device) const {
  auto it =
      std::find_if(copies_.begin(), copies_.end(), [&](const DeviceCopy& c) { return SameOwner(c.device, device); });
  return it == copies_.end() ? nullptr : &*it;
}

void Texture::StoreCopy(const std::shared_ptr<const void>& device, std::shared_ptr<void> handle) const {
  copies_.erase(std::remove_if(copies_.begin(), copies_.end(), [](const DeviceCopy& c) { return c.device.expired(); }),
                copies_.end());
  if (DeviceCopy* c = FindCopy(device)) {
    c->handle = std::move(handle);
    c->version = version_;
    return;
  }
  copies_.push_back({device, std::move(handle), version_});
}

void Texture::ReleasePixels() const {
  if (releasePixelsAfterUpload) std::vector<std::uint8_t>().swap(pixels_);
}

}  // namespace engine
