/*
 * Sizes the camera once per SetUp call, so a later change of screen shape needs another call.
 */
#include "game/utilities/match_width.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/world.h"

void MatchWidth::SetUp() {
  _camera = GetComponent<engine::Camera>();
  if (!_camera) throw std::runtime_error("MatchWidth on " + name() + " has no camera beside it");
  _camera->orthographicSize = OrthographicSizeFor(sceneWidth, world().screen());
}

float MatchWidth::OrthographicSizeFor(float sceneWidth, const engine::Screen& screen) {
  if (screen.width <= 0 || screen.height <= 0) return 10.f;
  // For a width of 11.25, a 1080x2400 screen gives 12.5; a 1536x2048 one gives 7.5, which is
  // raised to 10.
  const float fitted = sceneWidth / static_cast<float>(screen.width) * 0.5f * static_cast<float>(screen.height);
  return std::max(10.f, fitted);
}
