#pragma once
// A sprite (or a flat colour when there is none) filling its element's rect.
//   Simple  stretched over the rect (or fitted, with preserveAspect);
//   Sliced  nine-slice: the sprite's border stays its natural size and the
//           middle stretches, for panels and pill buttons of any size;
//   Filled  only part shown: Horizontal from the left or right edge, or
//           Radial360 sweeping from the top, for bars and timers.
#include <glm/glm.hpp>

#include <optional>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_mesh.h"

namespace engine::ui {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Radial360 };
enum class FillOrigin { Left, Right };  // for Horizontal; Radial360 starts at the top

class Image : public Graphic {
 public:
  SpritePtr sprite;
  ImageType type = ImageType::Simple;
  bool preserveAspect = false;  // Simple and Filled
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Left;
  bool fillClockwise = true;
  float fillAmount = 1.f;
  bool fillCenter = true;               // Sliced: false leaves a frame
  float pixelsPerUnitMultiplier = 1.f;  // Sliced: larger draws thinner borders
  // Sliced: insets in canvas units (left, bottom, right, top) to use instead
  // of the sprite's own border, e.g. {64, 64, 64, 64} for a panel.
  std::optional<glm::vec4> borderOverride;

  // The sprite's size in canvas units (0,0 without a sprite).
  glm::vec2 NativeSize(float referencePixelsPerUnit = 1.f) const;
  // Sizes the rect to the sprite, keeping the anchors.
  void SetNativeSize();

  // The triangles for a rect in the element's own space.
  void BuildMesh(const Rect& rect, Color color, float referencePixelsPerUnit, UiMesh& into) const;
  UiMesh BuildMesh(const Rect& rect, Color tint, float referencePixelsPerUnit = 1.f) const {
    UiMesh mesh;
    BuildMesh(rect, tint, referencePixelsPerUnit, mesh);
    return mesh;
  }

  void Submit(RenderContext& context, const UiDrawState& state) const override;

 private:
  SpriteUv UvOfSprite() const;
  void BuildSlicedMesh(const Rect& rect, const SpriteUv& uv, Color color, float referencePixelsPerUnit,
                       UiMesh& into) const;
  mutable UiMesh drawn_;  // this frame's triangles, kept for their memory
};

}  // namespace engine::ui
