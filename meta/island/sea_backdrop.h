#pragma once
// The sea the islands sit in, fixed to the camera: sky and clouds at the top,
// turquoise water below with glints, a gull or two. It covers the camera's
// view on any screen shape.
#include <vector>

#include "engine/core/screen.h"
#include "engine/render/sprite_library.h"

namespace engine {
class Camera;
}

namespace island {

class IslandSprites;

inline constexpr int kSeaOrder = -100;

std::vector<engine::SpriteRequest> SeaSpriteRequests(const engine::Screen& screen, float cameraSize);
void BuildSeaBackdrop(IslandSprites& sprites, engine::Camera& camera);

}  // namespace island
