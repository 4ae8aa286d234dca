/*
 * Turns the pointer into brush work on a mask and measures the result. TouchPicture sorts a tick
 * into one of three kinds with a single raycast, and NextStrokeStep turns that kind into a stamp,
 * a check or nothing. The channel and ratio helpers then judge sampled pixels when a check is due.
 */
#include "minigames/painting/painting_surface.h"

#include <cmath>
#include <limits>

#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"

namespace painting {

bool PressTakenByInterface() {
  // One answer shared by all callers. It changes only on a call made in the frame of the press;
  // later calls return the stored value. With no covers callback set, no press is taken.
  static bool taken = false;
  const engine::Input& input = engine::Input::Current();
  if (input.GetMouseButtonDown()) {
    const auto& covers = engine::Physics::Current().interfaceCovers;
    taken = covers && covers(input.mousePosition());
  }
  return taken;
}

PictureTouch TouchPicture(const engine::Collider* picture, int layerMask) {
  const engine::Input& input = engine::Input::Current();
  engine::Camera* camera = engine::Camera::main();
  PictureTouch touch;
  const bool held = input.GetMouseButton() || input.touchCount() > 0;
  if (!held || !camera || PressTakenByInterface()) return touch;
  const auto hit = engine::Physics::Raycast(camera->ScreenPointToRay(input.mousePosition()),
                                            std::numeric_limits<float>::infinity(), layerMask);
  if (!hit) return touch;
  if (hit->collider != picture) {
    touch.kind = PictureTouch::Kind::OtherCollider;
    return touch;
  }
  touch.kind = PictureTouch::Kind::Painting;
  touch.pixel = {static_cast<int>(hit->textureCoord.x * kMaskSize), static_cast<int>(hit->textureCoord.y * kMaskSize)};
  return touch;
}

void StampRenderTexture(engine::RenderTexture& mask, float pixelX, float pixelY, engine::ConstPixelView stamp) {
  mask.StampPixels(stamp, static_cast<int>(pixelX), static_cast<int>(pixelY));
}

void SamplePanorama(const engine::RenderTexture& mask, engine::RenderTexture& into) { mask.ReadPixels(into); }

namespace {
long Byte(float v) { return std::lround(v * 255.f); }
}  // namespace

bool ChannelAtMost(float channel, float limit) { return Byte(channel) <= Byte(limit); }
bool ChannelAtLeast(float channel, float limit) { return Byte(channel) >= Byte(limit); }

float CoveredRatio(int covered, std::size_t samples) {
  if (samples == 0) return std::numeric_limits<float>::quiet_NaN();
  return static_cast<float>(covered) / static_cast<float>(samples);
}

void LogPercentage(float ratio) {
  const float percent = ratio * 100;
  // NaN is written as text because casting it to int is undefined. The cast drops the fraction:
  // 0.876 logs 87%.
  engine::Log::Infof("Percentage = {}%",
                     std::isnan(percent) ? std::string("NaN") : std::to_string(static_cast<int>(percent)));
}

StrokeStep NextStrokeStep(PictureTouch::Kind touch, bool& painted) {
  switch (touch) {
    // Leaves `painted` alone, so a stroke survives crossing another collider: Painting,
    // OtherCollider, Lifted, Lifted gives Stamp, Nothing, Check, Nothing.
    case PictureTouch::Kind::OtherCollider: return StrokeStep::Nothing;
    case PictureTouch::Kind::Painting: painted = true; return StrokeStep::Stamp;
    case PictureTouch::Kind::Lifted: break;
  }
  if (!painted) return StrokeStep::Nothing;
  painted = false;
  return StrokeStep::Check;
}

}  // namespace painting
