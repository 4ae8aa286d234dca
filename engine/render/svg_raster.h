#pragma once
// SVG to pixels through SDL2_image's rasteriser. Headless: no window needed.
#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/pixel_ops.h"

namespace engine {

// Our drawings are at most a phone screen across; a declared size beyond
// this is a typo (width="99999") that would ask for gigabytes of pixels.
inline constexpr float kMaxSvgSide = 4096;
// The most pixels a side that one rasterisation makes.
inline constexpr int kMaxRasterSide = 8192;

// The drawing's own size from its width and height (or viewBox); nullopt
// when it has neither.
std::optional<glm::vec2> SvgNativeSize(std::string_view svg);
// Why the drawing's declared size can't be used ("has no width and height",
// or a side above kMaxSvgSide); empty when it can.
std::string SvgSizeProblem(std::string_view svg);

// Rasterises to exactly size pixels (at most kMaxRasterSide a side) (the drawing is fitted, keeping its
// aspect, and centred). Large pictures are drawn in bands of rows on several
// threads (at most maxBands; 0 chooses by size). On failure returns nullopt
// and sets error.
std::optional<RgbaImage> RasterizeSvg(std::string_view svg, glm::ivec2 size, std::string& error, int maxBands = 0);

}  // namespace engine
