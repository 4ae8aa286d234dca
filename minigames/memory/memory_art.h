#pragma once
// The memory games' drawings, from the run's sprite library. Each is null
// when no library is installed (headless logic runs), and the games still play.
#include "engine/core/camera.h"
#include "engine/render/sprite.h"

namespace minigames::memory_art {

// A square card, `size` units across with its shadow and margin: the
// pairs grid puts these edge to edge.
engine::SpritePtr CardBack(float size);
engine::SpritePtr CardFront(float size);
// A round card behind a face to remember, in its own colour.
engine::SpritePtr FaceCard(float size, engine::Color main);
// An empty answer slot.
engine::SpritePtr Slot(float size);
// The countdown's stopwatch.
engine::SpritePtr Timer(float size);
// The drawings at the sizes the games show them, before play.
void Preload();

}  // namespace minigames::memory_art
