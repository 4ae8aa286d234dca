/*
 * Turns SVG text into pixels. RasterizeSvg reads the view box from the root tag, works out one
 * scale and the centring offsets, and cuts the picture into bands of rows. For each band
 * BandSource rewrites the root tag so that it shows just those rows, and DrawBand rasterises that
 * text and copies it into place. The bands share one image and the result vectors, but each writes
 * only its own rows and slots. The size queries use the same tag parsing and draw nothing.
 */
#include "engine/render/svg_raster.h"

#include "engine/render/svg_attributes.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <thread>

#include <fmt/format.h>

namespace engine {
namespace {

// Big pictures (full-screen backgrounds) are cut into bands of rows drawn on
// several threads; small ones are not worth a thread.
constexpr long kPixelsPerBand = 256 * 1024;
constexpr int kMaxBands = 8;

// A size attribute: a plain number of user units, "px" allowed ("512", "96.5px").
std::optional<float> SizeAttribute(const std::string& tag, std::string_view name) {
  // " 96.5 px " gives 96.5, while "50%", "2em" and "-4" give nullopt. A huge run of digits passes
  // the filter and becomes infinity, so callers have to check the range.
  const auto value = FindTagAttribute(tag, name);
  if (!value) return std::nullopt;
  std::string_view v = *value;
  while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
  while (!v.empty() && (v.back() == ' ' || v.back() == '\t')) v.remove_suffix(1);
  if (v.size() >= 2 && v.substr(v.size() - 2) == "px") v.remove_suffix(2);
  while (!v.empty() && (v.back() == ' ' || v.back() == '\t')) v.remove_suffix(1);
  if (v.empty() || v.find_first_not_of("0123456789.") != std::string_view::npos) return std::nullopt;
  return std::strtof(std::string(v).c_str(), nullptr);
}

struct Root {
  std::size_t start = 0, end = 0;  // the <svg ...> tag, end just past '>'
  std::string tag;
};

std::optional<Root> FindRoot(std::string_view svg) {
  Root root;
  root.start = svg.find("<svg");
  if (root.start == std::string_view::npos) return std::nullopt;
  const std::size_t close = svg.find('>', root.start);
  if (close == std::string_view::npos) return std::nullopt;
  root.end = close + 1;
  root.tag = std::string(svg.substr(root.start, root.end - root.start));
  return root;
}

// Four numbers apart by spaces or commas: "0 0 96 96".
std::optional<glm::vec4> ParseViewBox(std::string_view text) {
  // strtof needs a terminating null, which a view doesn't promise, hence the copy.
  const std::string value(text);
  const char* at = value.c_str();
  float numbers[4];
  for (float& n : numbers) {
    while (*at == ' ' || *at == ',' || *at == '\t' || *at == '\n') ++at;
    char* end = nullptr;
    n = std::strtof(at, &end);
    // No number could be read, so a list with fewer than four fails; text after the fourth is
    // ignored.
    if (end == at) return std::nullopt;
    at = end;
  }
  return glm::vec4(numbers[0], numbers[1], numbers[2], numbers[3]);
}

// The drawing's own user-space box: its viewBox, or 0 0 width height.
std::optional<glm::vec4> ViewBox(const std::string& tag) {
  const auto text = FindTagAttribute(tag, "viewBox");
  // The result holds x, y, width and height in x, y, z and w. A viewBox that is malformed, not
  // finite or without area counts as absent, and width and height are tried instead.
  if (const auto box = text ? ParseViewBox(*text) : std::nullopt) {
    if (std::isfinite(box->x) && std::isfinite(box->y) && std::isfinite(box->z) && std::isfinite(box->w) &&
        box->z > 0 && box->w > 0)
      return box;
  }
  const auto w = SizeAttribute(tag, "width");
  const auto h = SizeAttribute(tag, "height");
  if (w && h && std::isfinite(*w) && std::isfinite(*h) && *w > 0 && *h > 0) return glm::vec4(0, 0, *w, *h);
  return std::nullopt;
}

// The same drawing with its root asking for exactly one band of rows of the
// final picture: width x rows pixels showing the matching part of the view.
std::string BandSource(std::string_view svg, const Root& root, glm::vec4 view, glm::vec2 scaleAndOffsetX, float offsetY,
                       int width, int row0, int rows) {
  std::string tag = WithoutTagAttributes(root.tag, {"width", "height", "viewBox", "preserveAspectRatio"});
  const float s = scaleAndOffsetX.x;
  // Maps the band's top left pixel back to user units. A 100 x 100 view in a 200 x 100 picture has
  // scale 1 and x offset 50, so vx is -50 and the band is 200 units wide, leaving 50 empty units
  // on each side. The aspect is settled by this, hence "none" below.
  const float vx = view.x - scaleAndOffsetX.y / s;
  const float vy = view.y + (static_cast<float>(row0) - offsetY) / s;
  const std::string size =
      fmt::format(R"( width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none")", width, rows, vx, vy,
                  static_cast<float>(width) / s, static_cast<float>(rows) / s);
  tag.insert(4, size);  // after "<svg"
  std::string out;
  out.reserve(svg.size() + size.size());
  out.append(svg.substr(0, root.start)).append(tag).append(svg.substr(root.end));
  return out;
}

// One band into its rows of image; false with error set on failure.
bool DrawBand(const std::string& source, RgbaImage& image, int row0, int rows, std::string& error) {
  // The stream reads source in place, so the string has to outlive the load. The loader leaves the
  // stream open, so it is closed here whether or not the load worked.
  SDL_RWops* rw = SDL_RWFromConstMem(source.data(), static_cast<int>(source.size()));
  SDL_Surface* raw = rw ? IMG_LoadSizedSVG_RW(rw, image.width, rows) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!raw) {
    error = IMG_GetError();
    return false;
  }
  // On a little-endian machine this packed format lies in memory as R, G, B, A bytes.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(raw);
  if (!rgba) {
    error = SDL_GetError();
    return false;
  }
  // The surface may differ from the size asked for; the smaller of the two keeps the copy inside
  // both. Rows go one at a time because pitch can include padding.
  const int h = std::min(rows, rgba->h), w = std::min(image.width, rgba->w);
  for (int y = 0; y < h; ++y)
    std::copy_n(static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch, w * 4, image.at(0, row0 + y));
  SDL_FreeSurface(rgba);
  return true;
}

}  // namespace

std::optional<glm::vec2> SvgNativeSize(std::string_view svg) {
  const auto root = FindRoot(svg);
  if (!root) return std::nullopt;
  const auto w = SizeAttribute(root->tag, "width");
  const auto h = SizeAttribute(root->tag, "height");
  // Here width and height win over the viewBox, the reverse of ViewBox: 48 x 48 with a viewBox of
  // "0 0 96 96" is 48 x 48.
  if (w && h && *w > 0 && *h > 0) return glm::vec2(*w, *h);
  if (const auto box = ViewBox(root->tag)) return glm::vec2(box->z, box->w);
  return std::nullopt;
}

std::string SvgSizeProblem(std::string_view svg) {
  const auto size = SvgNativeSize(svg);
  if (!size) return "has no width and height";
  // Compared so that an infinite or not-a-number side fails too.
  if (!(size->x <= kMaxSvgSide && size->y <= kMaxSvgSide))
    return fmt::format("declares a size of {} x {}; a drawing may be at most {} a side", size->x, size->y, kMaxSvgSide);
  return {};
}

std::optional<RgbaImage> RasterizeSvg(std::string_view svg, glm::ivec2 size, std::string& error, int maxBands) {
  if (size.x <= 0 || size.y <= 0) {
    error = "asked for an empty picture";
    return std::nullopt;
  }
  if (size.x > kMaxRasterSide || size.y > kMaxRasterSide) {
    error = fmt::format("asked for {} x {} pixels; at most {} a side", size.x, size.y, kMaxRasterSide);
    return std::nullopt;
  }
  const auto root = FindRoot(svg);
  const auto view = root ? ViewBox(root->tag) : std::nullopt;
  if (!root || !view) {
    error = root ? "the drawing has no size" : "not an SVG drawing";
    return std::nullopt;
  }
  // Fit the view inside the picture keeping its aspect, centred.
  const float s = std::min(static_cast<float>(size.x) / view->z, static_cast<float>(size.y) / view->w);
  // The side that limits the scale gets offset 0; the other splits its spare pixels evenly.
  const float offsetX = (static_cast<float>(size.x) - view->z * s) / 2;
  const float offsetY = (static_cast<float>(size.y) - view->w * s) / 2;

  const long pixels = static_cast<long>(size.x) * size.y;
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const int limit = maxBands > 0 ? maxBands : std::min(kMaxBands, cores);
  // 2048 x 1024 pixels make 8 bands, or 4 on a four-core machine; anything under two full bands'
  // worth stays whole. A positive maxBands replaces the core limit but never forces more bands
  // than the pixels call for.
  const int bands = std::clamp(static_cast<int>(pixels / kPixelsPerBand), 1, limit);
  RgbaImage image(size.x, size.y);
  std::vector<std::string> errors(static_cast<std::size_t>(bands));
  // Not vector<bool>, which packs flags into shared bytes: threads setting neighbouring ones would
  // race.
  std::vector<char> ok(static_cast<std::size_t>(bands), 0);
  auto draw = [&](int band) {
    // Each band ends where the next begins, with no gap or overlap: 1000 rows in 3 bands split at
    // 333 and 666.
    const int row0 = size.y * band / bands, row1 = size.y * (band + 1) / bands;
    const std::string source = BandSource(svg, *root, *view, {s, offsetX}, offsetY, size.x, row0, row1 - row0);
    ok[static_cast<std::size_t>(band)] =
        DrawBand(source, image, row0, row1 - row0, errors[static_cast<std::size_t>(band)]);
  };
  if (bands == 1) {
    draw(0);
  } else {
    std::vector<std::thread> workers;
    for (int b = 1; b < bands; ++b) workers.emplace_back(draw, b);
    draw(0);
    // The workers use this function's locals by reference, so they must all end before the results
    // are read or the function returns.
    for (std::thread& t : workers) t.join();
  }
  for (int b = 0; b < bands; ++b) {
    if (!ok[static_cast<std::size_t>(b)]) {
      error = errors[static_cast<std::size_t>(b)];
      return std::nullopt;
    }
  }
  return image;
}

}  // namespace engine
