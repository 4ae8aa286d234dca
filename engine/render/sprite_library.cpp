/*
 * Turns a drawing's path, palette and size into a shared sprite, drawing only what no cache holds.
 * A request runs from Get through PixelSizeFor, which settles the pixel size, to Exact and
 * TextureFor; these try the sprite map, the texture map and the background queue before Draw,
 * which tries the art cache before rasterising. Preload fills the queue and then makes the same
 * calls. Worker threads run only the callback set up in Background; the maps and counters have no
 * lock, so requests must come from one thread.
 */
#include "engine/render/sprite_library.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/render/svg_raster.h"

namespace engine {

SpriteLibrary::SpriteLibrary(std::filesystem::path contentDir) : contentDir_(std::move(contentDir)) {}

// Zero and negative values are ignored. Sprites already handed out keep the size they were made
// at.
void SpriteLibrary::SetWorldPixelsPerUnit(float pixelsPerUnit) {
  if (pixelsPerUnit > 0) worldPixelsPerUnit_ = pixelsPerUnit;
}

void SpriteLibrary::SetCanvasScale(float scale) {
  if (scale > 0) canvasScale_ = scale;
}

// SVG texts and native sizes stay, as they do not depend on the scale. Resident keys stay too and
// apply again to a picture remade under the same key.
void SpriteLibrary::Clear() {
  background_.reset();  // its pictures are for the old sizes
  textures_.clear();
  sprites_.clear();
}

std::size_t SpriteLibrary::backgroundPending() const { return background_ ? background_->pending() : 0; }

void SpriteLibrary::Forget(std::string_view path) {
  // Both caches' keys start with the path and a '|'.
  const std::string prefix = std::string(path) + "|";
  // The maps are ordered, so one drawing's keys lie together from lower_bound on. The '|' in the
  // prefix keeps "a.svg" from matching "a.svg2".
  auto drop = [&](auto& cache) {
    for (auto it = cache.lower_bound(prefix); it != cache.end() && it->first.starts_with(prefix);) it = cache.erase(it);
  };
  drop(textures_);
  drop(sprites_);
}

std::size_t SpriteLibrary::ReleaseUnused() {
  // A count of one is the library's own handle. Sprites go first: a sprite
  // still shown keeps its texture alive through its own handle.
  auto unused = [this](const auto& entry) { return entry.second.use_count() == 1 && !resident_.contains(entry.first); };
  // Erasing a sprite drops its handle on the texture, so a texture held only by unshown sprites is
  // down to a count of one when the next line tests it.
  std::erase_if(sprites_, unused);
  return std::erase_if(textures_, unused);
}

// Only keys are kept, not handles, and only ReleaseUnused consults them: Forget and Clear still
// drop resident entries.
void SpriteLibrary::KeepHeldResident() {
  residentKept_ = true;
  for (const auto& [key, texture] : textures_) resident_.insert(key);
  for (const auto& [key, sprite] : sprites_) resident_.insert(key);
}

std::size_t SpriteLibrary::PixelBytes() const {
  std::size_t bytes = 0;
  for (const auto& [key, texture] : textures_) bytes += texture->pixels().size();
  return bytes;
}

// Queue and TextureFor must build the same key, since that is how a finished background picture is
// matched to its request.
std::string SpriteLibrary::TextureKey(const std::string& path, const Palette& palette, glm::ivec2 pixels) {
  return fmt::format("{}|{}|{}x{}", path, palette.Key(), pixels.x, pixels.y);
}

// The returned reference stays valid while the library lives: map entries do not move and nothing
// erases from sources_. A file changed on disk later is not read again.
const std::string& SpriteLibrary::Source(const std::string& path) {
  if (auto it = sources_.find(path); it != sources_.end()) return it->second;
  std::ifstream in(contentDir_ / path, std::ios::binary);
  if (!in) throw std::runtime_error(path + ": cannot read the drawing");
  std::ostringstream text;
  text << in.rdbuf();
  return sources_.emplace(path, text.str()).first->second;
}

std::optional<glm::vec2> SpriteLibrary::NativeSize(const std::string& path) {
  // Parsing the size is costly; a drawing's size never changes, so once per file.
  if (auto it = nativeSizes_.find(path); it != nativeSizes_.end()) return it->second;
  const auto native = SvgNativeSize(Source(path));
  // A failed parse is stored as an empty optional, so a broken drawing's size is not parsed again
  // here.
  nativeSizes_.emplace(path, native);
  return native;
}

glm::ivec2 SpriteLibrary::PixelSizeFor(const SpriteRequest& r, float& pixelsPerUnit) {
  const auto native = NativeSize(r.path);
  // Testing for "not within the limit" also rejects a NaN side, which a plain "greater than" would
  // let through.
  if (!native || !(native->x <= kMaxSvgSide && native->y <= kMaxSvgSide))
    throw std::runtime_error(r.path + ": " + SvgSizeProblem(Source(r.path)));
  const float aspect = native->x / native->y;
  glm::vec2 size = r.size;
  // For a 200x100 drawing the aspect is 2. A UI size of (0, 50) becomes (100, 50), which at canvas
  // scale 1.5 is 150x75 pixels. With both sides zero, a world sprite becomes (2, 1) units.
  if (size.x <= 0 && size.y <= 0) size = r.units == SpriteRequest::Units::Ui ? *native : glm::vec2(aspect, 1);
  if (size.x <= 0) size.x = size.y * aspect;
  if (size.y <= 0) size.y = size.x / aspect;
  pixelsPerUnit = r.units == SpriteRequest::Units::Ui ? canvasScale_ : worldPixelsPerUnit_;
  // Each side is at least one pixel, however small the request. The scale handed back is the
  // nominal one, not corrected for this rounding.
  return glm::max(glm::ivec2(1), glm::ivec2(glm::round(size * pixelsPerUnit)));
}

std::shared_ptr<const Texture> SpriteLibrary::TextureFor(const std::string& path, const Palette& palette,
                                                         glm::ivec2 pixels) {
  const std::string key = TextureKey(path, palette, pixels);
  if (auto it = textures_.find(key); it != textures_.end()) return it->second;
  // Take comes before drawing here so that work a worker has done is not repeated. A picture that
  // failed there throws now, when its sprite is asked for.
  if (std::optional<RasterResult> queued = background_ ? background_->Take(key) : std::nullopt) {
    if (!queued->image) throw std::runtime_error(path + ": cannot rasterise (" + queued->error + ")");
    // A preload's picture, even one first asked for after the resident set was taken.
    if (residentKept_) resident_.insert(key);
    return AdoptTexture(key, path, std::move(*queued->image), queued->rasterised);
  }
  if (inFrameLoop_) {
    ++rasterisedInLoop_;
    Log::Warningf("sprites: {} was rasterised during a frame; preload it with its scene", key);
  }
  std::string error;
  bool rasterised = false;
  auto image = Draw(palette.Apply(Source(path)), pixels, error, rasterised);
  if (!image) throw std::runtime_error(path + ": cannot rasterise (" + error + ")");
  return AdoptTexture(key, path, std::move(*image), rasterised);
}

std::shared_ptr<const Texture> SpriteLibrary::AdoptTexture(const std::string& key, const std::string& path,
                                                           RgbaImage image, bool rasterised) {
  // A picture loaded from the art cache arrives with rasterised false and is not counted.
  if (rasterised) ++rasterised_;
  auto texture = Texture::Create(image.width, image.height, std::move(image.pixels), path);
  // The choice is fixed when the texture is made; changing keepPixels later affects only new
  // textures.
  texture->releasePixelsAfterUpload = !keepPixels;
  textures_.emplace(key, texture);
  return texture;
}

RgbaImage SpriteLibrary::Pixels(std::string_view path, glm::ivec2 pixelSize, const Palette& palette) {
  const std::string p(path);
  std::string error;
  bool rasterised = false;
  auto image = Draw(palette.Apply(Source(p)), pixelSize, error, rasterised);
  if (!image) throw std::runtime_error(p + ": cannot rasterise (" + error + ")");
  if (rasterised) ++rasterised_;
  return std::move(*image);
}

void SpriteLibrary::Queue(const SpriteRequest& r) {
  float pixelsPerUnit = 1;
  const glm::ivec2 pixels = PixelSizeFor(r, pixelsPerUnit);
  std::string key = TextureKey(r.path, r.palette, pixels);
  // The file is read here, on the calling thread, so the workers never touch sources_. A missing
  // file therefore throws here and not in a worker.
  if (textures_.count(key)) return;
  Background().Add({std::move(key), Source(r.path), r.palette, pixels});
}

void SpriteLibrary::WarmArtCache(std::string_view path, glm::ivec2 pixelSize, const Palette& palette) {
  if (!artCache_) return;
  const std::string p(path);
  // The "warm|" prefix keeps this job's key apart from texture keys, so TextureFor never takes its
  // result, which may hold no image.
  Background().Add({"warm|" + TextureKey(p, palette, pixelSize), Source(p), palette, pixelSize, false});
}

RasterQueue& SpriteLibrary::Background() {
  if (!background_) {
    // This runs on worker threads, so it touches only the job and artCache_. Whether it rasterised
    // travels in the result, and AdoptTexture does the counting on the caller's side.
    background_ = std::make_unique<RasterQueue>([this](const RasterJob& job) {
      RasterResult made;
      const std::string svg = job.palette.Apply(job.svg);
      // Warm jobs are queued only when there is an art cache, so the pointer is not tested; it
      // must not be set to null while they are pending.
      if (!job.keep && artCache_->Contains(svg, job.pixels)) return made;
      made.image = Draw(svg, job.pixels, made.error, made.rasterised);
      return made;
    });
  }
  return *background_;
}

// On an art cache hit rasterised is left untouched, so callers must start it at false. The lookup
// uses the recoloured SVG text, so another palette's colours do not match. Failed drawings are not
// stored.
std::optional<RgbaImage> SpriteLibrary::Draw(const std::string& svg, glm::ivec2 pixels, std::string& error,
                                             bool& rasterised) {
  if (artCache_)
    if (auto kept = artCache_->Load(svg, pixels)) return kept;
  auto image = RasterizeSvg(svg, pixels, error);
  rasterised = image.has_value();
  if (image && artCache_) artCache_->Store(svg, pixels, *image);
  return image;
}

SpritePtr SpriteLibrary::Get(const SpriteRequest& r) {
  float pixelsPerUnit = 1;
  const glm::ivec2 pixels = PixelSizeFor(r, pixelsPerUnit);
  return Exact(r.path, pixels, pixelsPerUnit, r.palette, r.pivot);
}

SpritePtr SpriteLibrary::Ui(std::string_view path, glm::vec2 referenceSize, const Palette& palette) {
  return Get({std::string(path), palette, SpriteRequest::Units::Ui, referenceSize, {0.5f, 0.5f}});
}

SpritePtr SpriteLibrary::World(std::string_view path, glm::vec2 worldSize, const Palette& palette, glm::vec2 pivot) {
  return Get({std::string(path), palette, SpriteRequest::Units::World, worldSize, pivot});
}

SpritePtr SpriteLibrary::Exact(std::string_view path, glm::ivec2 pixelSize, float pixelsPerUnit, const Palette& palette,
                               glm::vec2 pivot) {
  const std::string p(path);
  // Scale and pivot are part of the key, so two pivots give two sprites sharing one texture. Four
  // decimals are compared: pivots 0.5 and 0.50001 give the same sprite.
  const std::string key = fmt::format("{}|{}|{}x{}|{:.4f}|{:.4f},{:.4f}", p, palette.Key(), pixelSize.x, pixelSize.y,
                                      pixelsPerUnit, pivot.x, pivot.y);
  if (auto it = sprites_.find(key); it != sprites_.end()) return it->second;
  auto sprite = std::make_shared<Sprite>();
  // This may throw, and does so before the sprite is stored, so a failure leaves no entry behind.
  sprite->texture = TextureFor(p, palette, pixelSize);
  sprite->rect = Rect{0, 0, static_cast<float>(pixelSize.x), static_cast<float>(pixelSize.y)};
  sprite->pivot = pivot;
  sprite->pixelsPerUnit = pixelsPerUnit;
  sprite->name = p;
  sprites_.emplace(key, sprite);
  return sprite;
}

int SpriteLibrary::Preload(std::span<const SpriteRequest> requests) {
  // Every missing picture goes to the worker threads first. In the
  // background that is all; otherwise the sprites are made in order, each
  // taking its picture from the queue, or making it here when no worker has
  // started it, so every core draws.
  int failed = 0;
  // A request that could not be queued is skipped in the second pass, so it is logged and counted
  // once.
  std::vector<bool> queued(requests.size(), false);
  auto reportFailure = [&failed](const std::exception& e) {
    Log::Errorf("sprites: {}", e.what());
    ++failed;
  };
  for (std::size_t n = 0; n < requests.size(); ++n) {
    try {
      Queue(requests[n]);
      queued[n] = true;
    } catch (const std::exception& e) {
      reportFailure(e);
    }
  }
  if (preloadInBackground_) return failed;
  for (std::size_t n = 0; n < requests.size(); ++n) {
    if (!queued[n]) continue;
    try {
      // The returned handle is dropped and the library's maps keep the sprite, so a ReleaseUnused
      // before a scene takes it would remove it unless it is resident.
      Get(requests[n]);
    } catch (const std::exception& e) {
      reportFailure(e);
    }
  }
  return failed;
}

}  // namespace engine
