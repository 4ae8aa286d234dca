/*
 * Keeps a bare, non-owning pointer to one sprite library and passes requests on to it; without a
 * library Sprites and ContentDir throw, while WorldSprite returns null so that a level can still
 * be built.
 */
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

engine::SpritePtr WorldSprite(std::string_view path, glm::vec2 size, glm::vec2 pivot) {
  if (!g_library) return nullptr;
  return g_library->World(path, size, {}, pivot);
}

}  // namespace art
