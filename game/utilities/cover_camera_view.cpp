#include "game/utilities/cover_camera_view.h"

#include <algorithm>

#include "engine/core/camera.h"
#include "engine/core/game_object.h"

void CoverCameraView::LateUpdate() {
  const auto* camera = gameObject().GetComponentInParent<engine::Camera>();
  if (!camera || artSize.x <= 0 || artSize.y <= 0) return;
  const float viewHeight = 2 * camera->orthographicSize;
  const float viewWidth = viewHeight * camera->aspect();
  // Never shrink below the drawn size: the art is laid out for it.
  const float scale = std::max({1.f, viewWidth / artSize.x, viewHeight / artSize.y});
  transform().SetLocalScale({scale, scale, 1});
}
