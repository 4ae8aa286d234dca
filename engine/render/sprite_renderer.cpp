/*
 * Turns a sprite and its transform into quads in target pixels and adds them to the draw list.
 * PlaceSprite does the geometry for all looks and for masks. Submit chooses the look by the
 * material's shader: a masked sprite, a plain quad, or a fill, which is an empty picture with the
 * lower part of the sprite laid over it.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {
namespace {

constexpr float kRadiansToDegrees = 57.29577951308232f;

// A world direction in target pixels.
glm::vec2 AxisToScreen(glm::vec3 axis, const RenderContext& context) {
  // Without a camera, world x and y map straight to pixels. With one, projecting on its right and
  // up axes drops depth, so a tilted sprite is foreshortened.
  if (!context.camera) return glm::vec2(axis) * context.pixelsPerUnit;
  const Transform& cam = context.camera->transform();
  return glm::vec2(glm::dot(axis, cam.right()), glm::dot(axis, cam.up())) * context.pixelsPerUnit;
}

}  // namespace

TextureDraw PlaceSprite(const Sprite& sprite, const Transform& transform, const RenderContext& context, bool flipX,
                        bool flipY) {
  const glm::mat4 m = transform.localToWorld();
  const glm::vec2 origin = context.ToScreen(glm::vec3(m[3]));
  const glm::vec2 ax = AxisToScreen(glm::vec3(m[0]), context);
  const glm::vec2 ay = AxisToScreen(glm::vec3(m[1]), context);
  // A negative cross product means the axes are mirrored, which rotation alone cannot show. Scale
  // (-1, 1) turns the x axis left: rotation is 180 degrees and flipY is toggled, and together they
  // make a left-right mirror.
  const bool mirrored = ax.x * ay.y - ax.y * ay.x < 0;

  TextureDraw draw;
  draw.texture = sprite.texture.get();
  draw.source = sprite.rect;
  draw.rotation = std::atan2(ax.y, ax.x) * kRadiansToDegrees;
  draw.flipX = flipX;
  draw.flipY = flipY != mirrored;
  const glm::vec2 size = sprite.worldSize() * glm::vec2(glm::length(ax), glm::length(ay));
  glm::vec2 w = size;
  const bool upright = std::abs(draw.rotation) < 1e-3f;
  // At scale 1 the sprite was rasterised for this screen: draw it pixel for
  // pixel on whole pixels, so nothing is resampled.
  if (upright && std::abs(w.x - sprite.rect.width) < 0.5f && std::abs(w.y - sprite.rect.height) < 0.5f)
    w = sprite.pixelSize();
  // Flipping mirrors the picture about its pivot, so the transform's origin stays put: pivot 0.2
  // on a 100 pixel width puts the left edge 80 pixels left of the origin instead of 20.
  const float px = draw.flipX ? 1 - sprite.pivot.x : sprite.pivot.x;
  const float py = draw.flipY ? 1 - sprite.pivot.y : sprite.pivot.y;
  draw.pivot = {px * w.x, py * w.y};
  draw.destination = Rect{origin.x - draw.pivot.x, origin.y - draw.pivot.y, w.x, w.y};
  // Only a quad drawn pixel for pixel is moved to whole pixels; scaled or rotated ones keep their
  // fractional position.
  if (upright && w == sprite.pixelSize()) {
    draw.destination.x = std::round(draw.destination.x);
    draw.destination.y = std::round(draw.destination.y);
  }
  return draw;
}

TextureDraw SpriteRenderer::MakeQuad(const RenderContext& context) const {
  TextureDraw draw = PlaceSprite(*sprite, transform(), context, flipX, flipY);
  draw.tint = color;
  return draw;
}

void SpriteRenderer::WorldBounds(glm::vec3& min, glm::vec3& max) const {
  min = max = transform().position();
  if (!sprite) return;
  const glm::vec2 size = sprite->worldSize();
  const glm::vec2 lo = -sprite->pivot * size;
  const glm::vec2 hi = lo + size;
  bool first = true;
  for (glm::vec2 corner : {lo, glm::vec2(hi.x, lo.y), hi, glm::vec2(lo.x, hi.y)}) {
    const glm::vec3 p = transform().TransformPoint(glm::vec3(corner, 0));
    // The first corner replaces the starting position, because the pivot may lie outside the
    // sprite and must not widen the box.
    min = first ? p : glm::min(min, p);
    max = first ? p : glm::max(max, p);
    first = false;
  }
}

bool SpriteRenderer::DrawBounds(glm::vec3& min, glm::vec3& max) const {
  // A fill look also draws its empty sprite, which may be another size.
  if (!sprite || material) return false;
  WorldBounds(min, max);
  return true;
}

namespace {

// How much of the sprite, from its bottom edge, lies below the fill line.
float FillFraction(const Material& material, const Sprite& sprite, const Transform& transform) {
  const float lineY = material.GetFloat(fill_property::kStartFillPositionY) +
                      material.GetFloat(fill_property::kMeshHeight) *
                          std::clamp(material.GetFloat(fill_property::kFillAmount), 0.f, 1.f);
  const glm::vec3 position = transform.position();
  // The fill line is a world height, so it is brought into the sprite's own space to follow its
  // scale. Start 1, mesh height 2 and amount 0.25 put it at 1.5; for an unscaled sprite 2 high,
  // centred at y 2, local y is -0.5 and the result (-0.5 + 1) / 2 = 0.25.
  const glm::vec3 local = transform.InverseTransformPoint({position.x, lineY, position.z});
  const float height = sprite.worldSize().y;
  if (height <= 0) return 0;
  return std::clamp((local.y + sprite.pivot.y * height) / height, 0.f, 1.f);
}

// Keeps the part of a quad below a fraction of its height, measured on the
// sprite from its bottom edge.
TextureDraw CropFromBottom(TextureDraw draw, float fraction) {
  const float rows = draw.source.height * fraction;
  // Flipped vertically, the sprite's bottom comes from the image's top rows.
  if (!draw.flipY) draw.source.y += draw.source.height - rows;
  draw.source.height = rows;
  // The destination's y is its bottom edge, so only the height shrinks and the pivot offset still
  // holds.
  draw.destination.height *= fraction;
  return draw;
}

}  // namespace

void SpriteRenderer::Submit(RenderContext& context) {
  if (!sprite || !sprite->texture) return;
  const DrawKey key = MakeKey(context);
  if (material && material->shader() == Material::kMaskShader) {
    TextureDraw draw = PlaceSprite(*material->MaskedSprite(sprite), transform(), context, flipX, flipY);
    draw.tint = color;
    context.list.AddTexture(key, draw);
    return;
  }
  if (!material || material->shader() != Material::kFillShader) {
    context.list.AddTexture(key, MakeQuad(context));
    return;
  }
  const float fraction = FillFraction(*material, *sprite, transform());
  // A full sprite skips the empty picture and an empty one skips the fill; in between both are
  // added, the empty one first.
  if (fraction < 1) {
    SpritePtr empty = material->GetSprite(fill_property::kEmptyTex);
    TextureDraw back = PlaceSprite(empty ? *empty : *sprite, transform(), context, flipX, flipY);
    // With no empty picture the sprite itself stands in, greyed by the default tint. Multiplying
    // by the renderer's colour makes both parts fade together.
    const Color emptyTint =
        material->GetColor(fill_property::kEmptyColor, empty ? Color::White() : Color{0.45f, 0.45f, 0.5f, 1});
    back.tint = {color.r * emptyTint.r, color.g * emptyTint.g, color.b * emptyTint.b, color.a * emptyTint.a};
    context.list.AddTexture(key, back);
  }
  if (fraction > 0) context.list.AddTexture(key, CropFromBottom(MakeQuad(context), fraction));
}

}  // namespace engine
