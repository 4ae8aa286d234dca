#pragma once
// The suitcase game's drawings; null without a sprite library (headless logic).
#include <optional>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/camera.h"
#include "engine/render/sprite.h"

namespace minigames::suitcase_art {

// The open suitcase seen from above: its lining (where items go) and the
// frame and handle round it. The sprite's pivot is the lining's centre.
inline constexpr glm::vec2 kInside{8.4f, 5.0f};
inline constexpr glm::vec2 kDrawing{9.6f, 7.0f};

engine::SpritePtr Suitcase(engine::Color colour);
// An item's drawing at its size, its placeholder colours taken from `colour`.
engine::SpritePtr Item(std::string_view path, glm::vec2 size, std::optional<engine::Color> colour);
engine::SpritePtr Rug(glm::vec2 size);

}  // namespace minigames::suitcase_art
