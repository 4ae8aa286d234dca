/*
 * Turns a sprite and a rect into triangles for the interface. Submit takes the final colour, has
 * BuildMesh fill the mesh in the element's own space, moves it to the screen and adds it to the
 * draw list. BuildMesh picks the shape by type, using the sprite's texture coordinates and its
 * natural size, where a size of zero means there is none to use.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_draw_state.h"

namespace engine::ui {

glm::vec2 Image::NativeSize(float referencePixelsPerUnit) const {
  if (!sprite || sprite->pixelsPerUnit <= 0) return {0.f, 0.f};
  return sprite->worldSize() * referencePixelsPerUnit;
}

void Image::SetNativeSize() {
  const Canvas* c = rectTransform().canvas();
  const glm::vec2 native = NativeSize(c ? c->referencePixelsPerUnit : 1.f);
  // Without a usable sprite the rect keeps its present size instead of collapsing to zero.
  if (native.x > 0 && native.y > 0) rectTransform().SetSize(native);
}

SpriteUv Image::UvOfSprite() const {
  if (!sprite || !sprite->texture) return SpriteUv{};
  const glm::vec2 tex{static_cast<float>(sprite->texture->width()), static_cast<float>(sprite->texture->height())};
  if (tex.x <= 0 || tex.y <= 0) return SpriteUv{};
  const Rect& r = sprite->rect;
  // The sprite rect is in image terms: its top edge has the smaller v.
  return SpriteUv{{r.x / tex.x, (r.y + r.height) / tex.y}, {(r.x + r.width) / tex.x, r.y / tex.y}};
}

void Image::BuildSlicedMesh(const Rect& rect, const SpriteUv& uv, Color tint, float referencePixelsPerUnit,
                            UiMesh& into) const {
  const glm::vec2 native = NativeSize(referencePixelsPerUnit);
  // Returning here also protects the divisions below by pixelsPerUnit and by the native size.
  if (native.x <= 0 || native.y <= 0) return BuildSimple(rect, uv, tint, into);
  // The border in canvas units at the sprite's natural size, from the
  // override or from the sprite's own border in texture pixels.
  const glm::vec4 units =
      borderOverride ? *borderOverride : sprite->border * (referencePixelsPerUnit / sprite->pixelsPerUnit);
  const float thin = std::max(pixelsPerUnitMultiplier, 1e-4f);
  const Insets drawn{units.x / thin, units.y / thin, units.z / thin, units.w / thin};
  // drawn is the border's size on the canvas, fraction its share of the sprite. Only drawn is
  // divided by the multiplier, so the same part of the sprite is squeezed thinner: 16 units on a
  // sprite 64 wide with multiplier 2 draws 8 units but still samples a quarter.
  const Insets fraction{units.x / native.x, units.y / native.y, units.z / native.x, units.w / native.y};
  BuildSliced(rect, uv, drawn, fraction, fillCenter, tint, into);
}

void Image::BuildMesh(const Rect& rect, Color tint, float referencePixelsPerUnit, UiMesh& into) const {
  const SpriteUv uv = UvOfSprite();
  const glm::vec2 native = NativeSize(referencePixelsPerUnit);
  const bool fits = preserveAspect && native.x > 0 && native.y > 0;
  const glm::vec2 pivot = GetComponent<RectTransform>() ? rectTransform().pivot : glm::vec2(0.5f);
  // Sliced keeps the whole rect even with preserveAspect set, since its middle is meant to
  // stretch.
  const Rect area = fits && type != ImageType::Sliced ? FitAspect(rect, native.x / native.y, pivot) : rect;
  switch (type) {
    case ImageType::Simple: return BuildSimple(area, uv, tint, into);
    case ImageType::Sliced: return BuildSlicedMesh(area, uv, tint, referencePixelsPerUnit, into);
    case ImageType::Filled:
      if (fillMethod == FillMethod::Radial360) return BuildRadial360(area, uv, fillAmount, fillClockwise, tint, into);
      return BuildHorizontalFill(area, uv, fillAmount, fillOrigin == FillOrigin::Right, tint, into);
  }
  into.Clear();
}

void Image::Submit(RenderContext& context, const UiDrawState& state) const {
  const Color tint = FinalColor(state.alpha);
  if (tint.a <= 0) return;
  // The mesh is a member so its memory is reused; the next Submit of this image overwrites it.
  UiMesh& mesh = drawn_;
  BuildMesh(state.rect, tint, state.referencePixelsPerUnit, mesh);
  if (mesh.empty()) return;
  mesh.MoveTo(state.toScreen, state.pixelSnap);
  const Texture* texture = sprite ? sprite->texture.get() : nullptr;
  context.list.AddGeometry(state.key, mesh.vertices, mesh.indices, texture);
}

}  // namespace engine::ui
