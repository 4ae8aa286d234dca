/*
 * Draws a label as one textured quad. Submit picks a font size, has the text renderer make a
 * picture at target pixel size, then places that picture in the rect in canvas units and maps it
 * to the screen. StyleAt is the one place where canvas units become a pixel style, so measuring
 * and rendering agree. The picture, the quad and the last best-fit result are mutable members,
 * because drawing is const.
 */
#include "engine/ui/text.h"

#include <cmath>

#include "engine/ui/ui_draw_state.h"
#include "engine/ui/ui_mesh.h"

namespace engine::ui {

// Tries the largest size first, as most labels need no shrinking beyond it when they fit. From 24
// to 48 with 40 the largest that fits, it tries 48, 24, 36, 42, 39, 40 and 41, and returns 40.
float LargestFittingSize(float minSize, float maxSize, const std::function<bool(float)>& fits) {
  if (maxSize <= minSize) return maxSize;
  if (fits(maxSize)) return maxSize;
  // Binary search over whole sizes: lo always fits (or is the floor), hi never does.
  int lo = static_cast<int>(std::ceil(minSize));
  int hi = static_cast<int>(std::floor(maxSize));
  if (hi == maxSize) --hi;  // maxSize itself was tried
  if (lo > hi || !fits(static_cast<float>(lo))) return minSize;
  while (lo < hi) {
    // Rounds up: with lo 40 and hi 41, rounding down would give 40 again and the loop would never
    // end.
    const int mid = lo + (hi - lo + 1) / 2;
    if (fits(static_cast<float>(mid)))
      lo = mid;
    else
      hi = mid - 1;
  }
  return static_cast<float>(lo);
}

TextStyle Text::StyleAt(float size, float pixelsPerUnit, float rectWidth) const {
  TextStyle style;
  style.font = font;
  style.size = size * pixelsPerUnit;
  // Opacity and the pressed tint go through the vertex colour, so fades and
  // presses reuse one picture.
  style.color = {color.r, color.g, color.b, 1};
  style.outline = outlineWidth * pixelsPerUnit;
  style.outlineColor = outlineColor;
  style.shadow = shadow;
  style.shadowOffset = shadowOffset * pixelsPerUnit;
  style.shadowColor = shadowColor;
  const float ax = AnchorFractions(alignment).x;
  // The fraction is 0, 0.5 or 1, so the limits lie well between the cases.
  style.align = ax < 0.25f ? TextAlign::Left : ax > 0.75f ? TextAlign::Right : TextAlign::Center;
  // At least 1 pixel, so that a rect without width is not mistaken for the 0 that stands for no
  // wrapping.
  style.maxWidth = wrap ? std::max(1.f, rectWidth * pixelsPerUnit) : 0;
  style.lineSpacing = lineSpacing;
  return style;
}

float Text::ResolveFontSize(const Measure& measure, float pixelsPerUnit, glm::vec2 box) const {
  // Without a positive scale the division in fits below would have no meaning.
  if (!bestFit || text.empty() || !measure || pixelsPerUnit <= 0) return fontSize;
  const bool same = fit_.text == text && fit_.box == box && fit_.pixelsPerUnit == pixelsPerUnit &&
                    fit_.fontSize == fontSize && fit_.minFontSize == minFontSize && fit_.outlineWidth == outlineWidth &&
                    fit_.font == font && fit_.wrap == wrap;
  if (same) return fit_.size;
  const auto fits = [&](float size) {
    const glm::vec2 px = measure(text, StyleAt(size, pixelsPerUnit, box.x));
    // The outline is added on both sides: a width of 3 needs 6 more units across and 6 more in
    // height.
    const glm::vec2 needed = px / pixelsPerUnit + glm::vec2(2 * outlineWidth);
    return needed.x <= box.x && needed.y <= box.y;
  };
  fit_ = FitMemo{text,     box,         pixelsPerUnit,
                 fontSize, minFontSize, outlineWidth,
                 font,     wrap,        LargestFittingSize(minFontSize, fontSize, fits)};
  return fit_.size;
}

void Text::Submit(RenderContext& context, const UiDrawState& state) const {
  // Dropped first, so the early returns below do not hold on to an old picture.
  image_ = nullptr;
  if (text.empty() || !context.text) return;
  const float alpha = color.a * stateTint().a * state.alpha;
  if (alpha <= 0) return;
  const float ppu = state.pixelsPerUnit;
  TextRenderer& renderer = *context.text;
  const glm::vec2 box{state.rect.width, state.rect.height};
  const float size =
      ResolveFontSize([&renderer](std::string_view t, const TextStyle& s) { return renderer.Measure(t, s); }, ppu, box);
  image_ = renderer.Render(text, StyleAt(size, ppu, box.x));
  if (!image_ || !image_->texture) return;

  // The block of lines sits in the rect by the alignment; the picture around
  // it carries the outline and shadow padding.
  const glm::vec2 block = image_->textSize / ppu;
  const glm::vec2 at = AnchorFractions(alignment);
  // The free space is shared out by the anchor: a 120 wide block in a 200 wide box starts 40 in
  // when centred, 80 in when right-aligned.
  const glm::vec2 blockMin = glm::vec2(state.rect.x, state.rect.y) + (box - block) * at;
  // Moved out by the padding, so the letters and not the outline or shadow line up with the rect.
  const glm::vec2 pictureMin = blockMin - glm::vec2(image_->padLeft, image_->padBottom) / ppu;
  const glm::vec2 pictureSize = image_->pixelSize() / ppu;
  // Only the state tint's rgb goes on the quad; the label's own rgb is already in the picture and
  // would count twice.
  const Color tint = stateTint();
  UiMesh& mesh = drawn_;
  BuildSimple(Rect{pictureMin.x, pictureMin.y, pictureSize.x, pictureSize.y}, SpriteUv{},
              Color{tint.r, tint.g, tint.b, alpha}, mesh);
  mesh.MoveTo(state.toScreen, state.pixelSnap);
  context.list.AddGeometry(state.key, mesh.vertices, mesh.indices, image_->texture.get());
}

}  // namespace engine::ui
