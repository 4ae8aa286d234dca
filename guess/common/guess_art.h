#pragma once
// The drawings every guess puzzle shares, from the run's sprite library.
// Each is null when no library is installed (headless logic runs), and the
// puzzle still plays.
#include <vector>

#include "engine/core/camera.h"
#include "engine/render/sprite.h"

namespace guess::guess_art {

// A round card behind a picture, in the colour given (white by default).
engine::SpritePtr Card(float size, engine::Color main = engine::Color::Hex(0xffffff));
engine::SpritePtr Question(float size);
engine::SpritePtr Tick(float size);
engine::SpritePtr Cross(float size);
engine::SpritePtr LetterTile(float size);
engine::SpritePtr LetterBoard(float size);
engine::SpritePtr AnswerPill(glm::vec2 size, engine::Color main);
engine::SpritePtr PictureFrame(float size);
// The shared drawings at the sizes the puzzles show them, in one batch.
void Preload();
// Any drawing under content/art/guess/, `size` units high.
engine::SpritePtr Drawing(const std::string& file, float height);

}  // namespace guess::guess_art
