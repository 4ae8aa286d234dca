#include "game/utilities/match_width.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/world.h"

void MatchWidth::SetUp() {
  _camera = GetComponent<engine::Camera>();
  if (!_camera) throw std::runtime_error("MatchWidth on " + name() + " has no camera beside it");
  const engine::Screen& screen = world().screen();
  const float fitted = sceneWidth / static_cast<float>(screen.width) * 0.5f * static_cast<float>(screen.height);
  _camera->orthographicSize = std::max(10.f, fitted);
}
