#include "minigames/painting/painting_art.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/content/content_error.h"
#include "engine/render/sprite_library.h"
#include "engine/render/svg_raster.h"
#include "game/art/game_art.h"

namespace painting_art {
namespace {

engine::RgbaImage Rasterise(const std::string& path, glm::ivec2 size) {
  const std::filesystem::path file = art::ContentDir() / path;
  std::ifstream in(file, std::ios::binary);
  if (!in) throw engine::ContentError(file, "drawing", "the file is missing");
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  std::optional<engine::RgbaImage> image = engine::RasterizeSvg(text.str(), size, error);
  if (!image) throw engine::ContentError(file, "drawing", error);
  return std::move(*image);
}

}  // namespace

std::shared_ptr<const engine::RenderTexture> Readable(const std::string& path) {
  static std::map<std::string, std::shared_ptr<const engine::RenderTexture>> cache;
  auto& slot = cache[path];
  if (!slot) {
    const engine::RgbaImage image = Rasterise(path, {256, 256});
    auto texture = std::make_shared<engine::RenderTexture>(image.width, image.height, engine::Color::Clear(), path);
    texture->texture()->EditPixels() = image.pixels;
    slot = texture;
  }
  return slot;
}

std::shared_ptr<const engine::RgbaImage> Stamp(const std::string& path, int pixels) {
  static std::map<std::pair<std::string, int>, std::shared_ptr<const engine::RgbaImage>> cache;
  auto& slot = cache[{path, pixels}];
  if (!slot) slot = std::make_shared<engine::RgbaImage>(Rasterise(path, {pixels, pixels}));
  return slot;
}

engine::SpritePtr Shown(const std::string& path, glm::vec2 worldSize, glm::vec2 pivot) {
  const float ppu = art::Sprites().worldPixelsPerUnit();
  const glm::ivec2 size{std::max(1, static_cast<int>(std::lround(worldSize.x * ppu))),
                        std::max(1, static_cast<int>(std::lround(worldSize.y * ppu)))};
  static std::map<std::string, engine::SpritePtr> cache;
  const std::string key = path + "|" + std::to_string(size.x) + "x" + std::to_string(size.y) + "|" +
                          std::to_string(pivot.x) + "," + std::to_string(pivot.y);
  auto& slot = cache[key];
  if (!slot) {
    engine::RgbaImage image = Rasterise(path, size);
    auto texture = engine::Texture::Create(image.width, image.height, std::move(image.pixels), path);
    slot = engine::Sprite::FromTexture(texture, ppu, pivot, path);
  }
  return slot;
}

}  // namespace painting_art
