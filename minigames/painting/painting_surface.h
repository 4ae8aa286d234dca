#pragma once
// What the two mask games share: where the finger touches the picture this
// tick, and how a brush goes into the 256 x 256 mask.
#include <glm/glm.hpp>

#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/render_texture.h"

namespace painting {

inline constexpr int kMaskSize = 256;

struct PictureTouch {
  enum class Kind {
    Painting,       // held, and the ray meets the picture first: paint at `pixel`
    OtherCollider,  // held, but something else is in the way: this tick does nothing
    Lifted,         // nothing held, the interface in the way, or the ray meets nothing: the stroke is over
  };
  Kind kind = Kind::Lifted;
  glm::ivec2 pixel{0};  // mask pixels, origin at the bottom-left
};

// A press that lands on the interface (a popup, a button) belongs to it for
// the whole stroke: nothing is painted or shaved through it. The interface is
// asked only on the frame of the press, so a held stroke costs nothing here.
bool PressTakenByInterface();

// Casts the main camera's ray through the pointer against the layers of
// layerMask. The hit's texture coordinate becomes a mask pixel, truncated.
PictureTouch TouchPicture(const engine::Collider* picture, int layerMask);

// Puts the stamp unscaled over the mask, centred on a pixel as the texture
// drawing of the game does: pixelX and pixelY are truncated first.
void StampRenderTexture(engine::RenderTexture& mask, float pixelX, float pixelY, engine::ConstPixelView stamp);

// Reads the mask back into a texture of its size.
void SamplePanorama(const engine::RenderTexture& mask, engine::RenderTexture& into);

// A mask channel against a limit, compared as the stored byte: a pixel
// written as 0.1 reads back as 0.1 and counts as 0.1.
bool ChannelAtMost(float channel, float limit);
bool ChannelAtLeast(float channel, float limit);

// covered / samples; NaN with no samples, which no threshold ever reaches.
float CoveredRatio(int covered, std::size_t samples);

// What one tick of a stroke asks of a rubbed picture: a stamp while the finger
// paints it, and one check on the first tick after a stroke that painted
// (the finger lifted, or the ray left the picture). `painted` carries the
// stroke from tick to tick.
enum class StrokeStep { Nothing, Stamp, Check };
StrokeStep NextStrokeStep(PictureTouch::Kind touch, bool& painted);

// The share of the sample pixels of `texture` whose r, g and b all pass `counts`.
template <typename CountsChannel>
float SampleCoverage(const engine::RenderTexture& texture, const std::vector<glm::ivec2>& samples,
                     CountsChannel counts) {
  int covered = 0;
  for (const glm::ivec2& p : samples) {
    const engine::Color c = texture.GetPixel(p.x, p.y);
    if (counts(c.r) && counts(c.g) && counts(c.b)) ++covered;
  }
  return CoveredRatio(covered, samples.size());
}
// The diagnostic line both games write after a check.
void LogPercentage(float ratio);

}  // namespace painting
