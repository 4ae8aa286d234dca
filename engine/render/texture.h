#pragma once
// A texture is a picture in memory that any render device can draw. It holds
// its pixels on the CPU (RGBA8, straight alpha, rows from the top of the image
// down) and each device keeps its own uploaded copy, re-uploaded when the
// version changes. So one texture can be drawn by the window and by an
// offscreen screenshot device alike, and a headless run never needs a GPU.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture {
 public:
  // pixels: width * height * 4 bytes, or empty for a transparent texture.
  Texture(int width, int height, std::vector<std::uint8_t> pixels = {}, std::string name = {});
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  static std::shared_ptr<Texture> Create(int width, int height, std::vector<std::uint8_t> pixels = {},
                                         std::string name = {});

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }
  std::uint64_t id() const { return id_; }            // unique in the process
  std::uint64_t version() const { return version_; }  // bumps on every pixel change

  // Empty once released (see releasePixelsAfterUpload).
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  bool HasPixels() const { return !pixels_.empty(); }
  // Write access; the change reaches devices on their next draw.
  std::vector<std::uint8_t>& EditPixels();
  void MarkChanged() { ++version_; }

  // Immutable art can drop its CPU copy once a device holds it, which halves
  // the memory of the sprite cache. Painting canvases keep theirs.
  bool releasePixelsAfterUpload = false;

  // ---- used by render devices -------------------------------------------
  // A device's uploaded copy. A device is named by a token it owns, compared
  // by owner, so a new device can never pick up a dead one's copy. The
  // handle's deleter frees the device resource, so a texture that dies first
  // still cleans up after itself.
  struct DeviceCopy {
    std::weak_ptr<const void> device;
    std::shared_ptr<void> handle;
    std::uint64_t version = 0;
  };
  DeviceCopy* FindCopy(const std::shared_ptr<const void>& device) const;
  void StoreCopy(const std::shared_ptr<const void>& device, std::shared_ptr<void> handle) const;
  void ReleasePixels() const;  // honours releasePixelsAfterUpload

 private:
  int width_;
  int height_;
  std::string name_;
  std::uint64_t id_;
  std::uint64_t version_ = 1;
  mutable std::vector<std::uint8_t> pixels_;
  mutable std::vector<DeviceCopy> copies_;
};

}  // namespace engine
