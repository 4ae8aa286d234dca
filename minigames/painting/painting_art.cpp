/*
 * Turns drawing files into textures, pixel images and sprites through the installed sprite
 * library. Readable, Stamp and Shown rasterise on demand and share the result for as long as
 * somebody holds it, while the Warm functions only fill the art cache. A warmed picture helps
 * later only if it was warmed at the pixel size that the level then asks for.
 */
#include "minigames/painting/painting_art.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "engine/content/content_error.h"
#include "engine/render/sprite_library.h"
#include "game/art/game_art.h"

namespace painting_art {
namespace {

// Through the sprite library, so the pictures come from the art cache on a
// later start.
engine::RgbaImage Rasterise(const std::string& path, glm::ivec2 size) {
  const std::filesystem::path file = art::ContentDir() / path;
  // Checked first so that an absent file gets its own message. Failures while drawing are rethrown
  // below as the same error type, with the file's path attached.
  if (!std::filesystem::is_regular_file(file)) throw engine::ContentError(file, "drawing", "the file is missing");
  try {
    return art::Sprites().Pixels(path, size);
  } catch (const std::runtime_error& e) {
    throw engine::ContentError(file, "drawing", e.what());
  }
}

// Shown and WarmShown both take their size from here, which keeps the cached size and the
// requested size equal. At 100 pixels per unit, 2.2 units become 220 pixels, and a tiny size still
// gives at least 1.
glm::ivec2 ShownPixels(glm::vec2 worldSize) {
  const float ppu = art::Sprites().worldPixelsPerUnit();
  return {std::max(1, static_cast<int>(std::lround(worldSize.x * ppu))),
          std::max(1, static_cast<int>(std::lround(worldSize.y * ppu)))};
}

}  // namespace

void WarmReadable(const std::string& path) { art::Sprites().WarmArtCache(path, kReadablePixels); }

void WarmStamp(const std::string& path, int pixels) { art::Sprites().WarmArtCache(path, {pixels, pixels}); }

void WarmShown(const std::string& path, glm::vec2 worldSize) {
  art::Sprites().WarmArtCache(path, ShownPixels(worldSize));
}

// The pictures are shared while a level shows them and go with its last
// user: the next level reads them again from the art cache, so a long run
// does not keep every painting it ever showed.
template <typename Key, typename Picture, typename Make>
std::shared_ptr<const Picture> SharedWhileShown(const Key& key, Make make) {
  // Each pairing of key and picture type has its own map, so a readable copy and a stamp of one
  // drawing cannot be mixed up. The map holds weak pointers and so keeps no picture alive.
  static std::map<Key, std::weak_ptr<const Picture>> shown;
  // A new key gets an empty entry here, and an expired one also locks to null, so both go on to
  // make(). If make() throws, the entry stays unusable and the next call tries again.
  if (auto alive = shown[key].lock()) return alive;
  std::shared_ptr<const Picture> made = make();
  shown[key] = made;
  return made;
}

std::shared_ptr<const engine::RenderTexture> Readable(const std::string& path) {
  return SharedWhileShown<std::string, engine::RenderTexture>(path, [&] {
    const engine::RgbaImage image = Rasterise(path, kReadablePixels);
    auto texture = std::make_shared<engine::RenderTexture>(image.width, image.height, engine::Color::Clear(), path);
    texture->texture()->EditPixels() = image.pixels;
    return texture;
  });
}

std::shared_ptr<const engine::RgbaImage> Stamp(const std::string& path, int pixels) {
  return SharedWhileShown<std::pair<std::string, int>, engine::RgbaImage>(
      std::pair{path, pixels}, [&] { return std::make_shared<engine::RgbaImage>(Rasterise(path, {pixels, pixels})); });
}

engine::SpritePtr Shown(const std::string& path, glm::vec2 worldSize, glm::vec2 pivot) {
  const float ppu = art::Sprites().worldPixelsPerUnit();
  const glm::ivec2 size = ShownPixels(worldSize);
  // Pixel size and pivot are part of the key because both are fixed in the finished sprite: one
  // drawing at 8 and at 9.6 units needs two entries.
  const std::string key = path + "|" + std::to_string(size.x) + "x" + std::to_string(size.y) + "|" +
                          std::to_string(pivot.x) + "," + std::to_string(pivot.y);
  return SharedWhileShown<std::string, engine::Sprite>(key, [&] {
    engine::RgbaImage image = Rasterise(path, size);
    auto texture = engine::Texture::Create(image.width, image.height, std::move(image.pixels), path);
    return engine::Sprite::FromTexture(texture, ppu, pivot, path);
  });
}

}  // namespace painting_art
