#pragma once
// SVG to pixels through SDL2_image's rasteriser. Headless: no window needed.
#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/pixel_ops.h"

namespace engine {

// The drawing's own size from its width and height (or viewBox); nullopt
// when it has neither.
std::optional<glm::vec2> SvgNativeSize(std::string_view svg);

// Rasterises to exactly size pixels (the drawing is fitted, keeping its
// aspect, and centred). Large pictures are drawn in bands of rows on several
// threads (at most maxBands; 0 chooses by size). On failure returns nullopt
// and sets error.
std::optional<RgbaImage> RasterizeSvg(std::string_view svg, glm::ivec2 size, std::string& error, int maxBands = 0);

}  // namespace engine
