/*
 * Draws a world-space label as one textured quad. Submit turns the label's world units into
 * pixels, asks the context's text renderer for a picture in that style, and hands the draw list a
 * quad whose pivot lies in the text's own box.
 */
#include "engine/text/text_label.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

TextStyle TextLabel::StyleAt(float pixelsPerUnit) const {
  TextStyle style;
  style.font = font;
  style.size = fontSize * pixelsPerUnit;
  style.color = {color.r, color.g, color.b, 1};  // fades go through opacity, not a new picture
  style.outline = outlineWidth * pixelsPerUnit;
  style.outlineColor = outlineColor;
  style.shadow = shadow;
  // Falls 6% of the font size but at least one pixel: size 50 gives 3 pixels down.
  style.shadowOffset = {0, -std::max(1.f, style.size * 0.06f)};
  style.align = alignment;
  style.maxWidth = maxWidth * pixelsPerUnit;
  return style;
}

void TextLabel::Submit(RenderContext& context) {
  if (text.empty() || !context.text) return;
  // Rendered at the size it appears on screen, so it is never resampled.
  const float scale = std::abs(transform().lossyScale().y);
  const float pixelsPerUnit = context.pixelsPerUnit * (scale > 0 ? scale : 1);
  image_ = context.text->Render(text, StyleAt(pixelsPerUnit));
  if (!image_ || !image_->texture) return;
  const glm::vec2 px = image_->pixelSize();
  const float alignX = alignment == TextAlign::Left ? 0.f : alignment == TextAlign::Center ? 0.5f : 1.f;
  Sprite quad;
  quad.texture = image_->texture;
  quad.rect = Rect{0, 0, px.x, px.y};
  quad.pixelsPerUnit = pixelsPerUnit;
  // Padding is added before dividing, so an uneven shadow margin doesn't shift the text: bottom
  // padding 7, text 50 and top 3 give (7 + 25) / 60, about 0.53.
  quad.pivot = {(image_->padLeft + alignX * image_->textSize.x) / px.x,
                (image_->padBottom + 0.5f * image_->textSize.y) / px.y};
  TextureDraw draw = PlaceSprite(quad, transform(), context, false, false);
  draw.opacity = color.a;
  context.list.AddTexture(MakeKey(context), draw);
}

}  // namespace engine
