#include "game/art/game_art.h"

#include <stdexcept>

#include "engine/render/sprite_library.h"

namespace art {
namespace {
engine::SpriteLibrary* g_library = nullptr;
}

void Install(engine::SpriteLibrary* library) { g_library = library; }
bool Installed() { return g_library != nullptr; }

engine::SpriteLibrary& Sprites() {
  if (!g_library) throw std::logic_error("no sprite library installed");
  return *g_library;
}

const std::filesystem::path& ContentDir() { return Sprites().contentDir(); }

}  // namespace art
