#pragma once
// Where game code gets its sprites: one sprite library for the run, made by
// the app (or a test) for the device's screen and installed here.
#include <filesystem>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/sprite.h"

namespace engine {
class SpriteLibrary;
}

namespace art {

void Install(engine::SpriteLibrary* library);
bool Installed();
// Throws std::logic_error when none is installed.
engine::SpriteLibrary& Sprites();
// The content folder the library reads from.
const std::filesystem::path& ContentDir();
// A drawing sized in world units, or null while no library is installed (a
// level built in a headless test without art).
engine::SpritePtr WorldSprite(std::string_view path, glm::vec2 size, glm::vec2 pivot = {0.5f, 0.5f});

}  // namespace art
