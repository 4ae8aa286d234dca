#pragma once
// Where game code gets its sprites: one sprite library for the run, made by
// the app (or a test) for the device's screen and installed here.
#include <filesystem>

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

}  // namespace art
