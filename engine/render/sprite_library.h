#pragma once
// Where sprites come from. A drawing (SVG under the content folder) is read,
// recoloured through a palette, rasterised ONCE at the pixel size it will be
// shown at, and cached; every later request for the same drawing, palette
// and size gets the same shared Sprite object.
//
// Two kinds of size:
//   world sprites: world units, rasterised at the screen's pixels per world
//                  unit (SetWorldPixelsPerUnit), so scale 1 is pixel for pixel;
//   UI sprites:    reference pixels of the 1080x1920 canvas, rasterised at the
//                  canvas scale (SetCanvasScale); the sprite's unit is one
//                  reference pixel.
// Rasterising is slow, so scenes Preload what they show. A request that
// misses the cache while the frame loop runs still works but is logged.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>

#include "engine/render/art_cache.h"
#include "engine/render/palette.h"
#include "engine/render/raster_queue.h"
#include "engine/render/sprite.h"

namespace engine {

struct SpriteRequest {
  enum class Units { World, Ui };
  std::string path;  // under the content folder, e.g. "art/ui/coin.svg"
  Palette palette;
  Units units = Units::Ui;
  // Width and height in the units above. A zero side follows the drawing's
  // aspect; both zero: the drawing's own size (UI) or one unit high (world).
  glm::vec2 size{0};
  glm::vec2 pivot{0.5f, 0.5f};
};

class SpriteLibrary {
 public:
  explicit SpriteLibrary(std::filesystem::path contentDir);

  const std::filesystem::path& contentDir() const { return contentDir_; }
  void SetWorldPixelsPerUnit(float pixelsPerUnit);
  void SetCanvasScale(float scale);
  float worldPixelsPerUnit() const { return worldPixelsPerUnit_; }
  float canvasScale() const { return canvasScale_; }

  // Throws std::runtime_error naming the file when it is missing or broken.
  SpritePtr Get(const SpriteRequest& request);
  SpritePtr Ui(std::string_view path, glm::vec2 referenceSize = {0, 0}, const Palette& palette = {});
  SpritePtr World(std::string_view path, glm::vec2 worldSize, const Palette& palette = {},
                  glm::vec2 pivot = {0.5f, 0.5f});
  // Any exact pixel size (tools, tests).
  SpritePtr Exact(std::string_view path, glm::ivec2 pixelSize, float pixelsPerUnit, const Palette& palette = {},
                  glm::vec2 pivot = {0.5f, 0.5f});

  // Rasterises everything listed now, using every core. Returns how many
  // requests failed (each is logged). In the background (below) it only
  // queues them: a missing file is told now, a drawing that does not
  // rasterise when its sprite is asked for.
  int Preload(std::span<const SpriteRequest> requests);
  // While on, Preload hands its pictures to worker threads and returns at
  // once: a start shows its splash while the rest of the art is read or
  // drawn. A sprite asked for before its picture is ready waits for it.
  void SetPreloadInBackground(bool on) { preloadInBackground_ = on; }
  // Pictures queued and not yet made.
  std::size_t backgroundPending() const;

  // A drawing's pixels at an exact size, read from the art cache or drawn
  // (and kept there), for code that edits or samples them itself; the
  // library keeps nothing of it. Throws std::runtime_error naming the file.
  RgbaImage Pixels(std::string_view path, glm::ivec2 pixelSize, const Palette& palette = {});
  // Makes sure the art cache holds that picture, drawing it on a worker
  // thread when it does not; nothing is kept in memory. The preload of art
  // that is read through Pixels.
  void WarmArtCache(std::string_view path, glm::ivec2 pixelSize, const Palette& palette = {});

  // Between SetFrameLoopRunning(true) and (false), cache misses are logged.
  void SetFrameLoopRunning(bool running) { inFrameLoop_ = running; }
  bool frameLoopRunning() const { return inFrameLoop_; }
  long long rasterisedCount() const { return rasterised_; }
  long long rasterisedInFrameLoop() const { return rasterisedInLoop_; }
  std::size_t textureCount() const { return textures_.size(); }

  // Library textures drop their CPU copy once a device holds them (the
  // default). Keep them to draw with two devices or to read them back.
  bool keepPixels = false;

  // Forgets every sprite (after a resolution change).
  void Clear();
  // Forgets the sprites drawn from one drawing, at every size and palette;
  // what a scene still shows stays alive through its own handles. For big
  // pictures a scene needs only some of the time (the map's backgrounds).
  void Forget(std::string_view path);

  // Drops every sprite and texture that nothing outside the library holds
  // any more (no scene shows it), except those kept resident. Call it where
  // no frame is being drawn, between scenes; a dropped drawing asked for
  // again is made again, from the art cache when there is one. Returns how
  // many textures went.
  std::size_t ReleaseUnused();
  // Everything the library holds now survives every later ReleaseUnused:
  // the art every level type preloads at launch, which levels ask for in
  // the middle of play (a stamp on a win, the confetti). So does every
  // picture a background preload hands out later.
  void KeepHeldResident();
  bool hasResidentSet() const { return residentKept_; }
  // The pixel bytes the library's textures still hold on the CPU.
  std::size_t PixelBytes() const;

  // Rasterised pictures are looked up in and written to this cache (kept
  // by the caller, used from the rasterising threads too); null: none.
  void UseArtCache(ArtCache* cache) { artCache_ = cache; }
  ArtCache* artCache() const { return artCache_; }

 private:
  std::shared_ptr<const Texture> TextureFor(const std::string& path, const Palette& palette, glm::ivec2 pixels);
  const std::string& Source(const std::string& path);
  static std::string TextureKey(const std::string& path, const Palette& palette, glm::ivec2 pixels);
  glm::ivec2 PixelSizeFor(const SpriteRequest& request, float& pixelsPerUnit);
  std::optional<glm::vec2> NativeSize(const std::string& path);

  std::optional<RgbaImage> Draw(const std::string& svg, glm::ivec2 pixels, std::string& error, bool& rasterised);
  void Queue(const SpriteRequest& request);
  RasterQueue& Background();
  std::shared_ptr<const Texture> AdoptTexture(const std::string& key, const std::string& path, RgbaImage image,
                                              bool rasterised);

  std::filesystem::path contentDir_;
  ArtCache* artCache_ = nullptr;
  float worldPixelsPerUnit_ = 100;
  float canvasScale_ = 1;
  bool inFrameLoop_ = false;
  long long rasterised_ = 0;
  long long rasterisedInLoop_ = 0;
  std::map<std::string, std::string> sources_;                      // path -> SVG text
  std::map<std::string, std::optional<glm::vec2>> nativeSizes_;     // path -> the drawing's own size
  std::map<std::string, std::shared_ptr<const Texture>> textures_;  // path|palette|WxH
  std::map<std::string, SpritePtr> sprites_;                        // texture key|ppu|pivot
  bool residentKept_ = false;
  std::set<std::string> resident_;  // texture and sprite keys ReleaseUnused keeps
  bool preloadInBackground_ = false;
  // Last: its workers use the members above, so it stops first.
  std::unique_ptr<RasterQueue> background_;
};

}  // namespace engine
