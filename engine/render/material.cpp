#include "engine/render/material.h"

namespace engine {

int Material::PropertyToID(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : name) {
    hash ^= c;
    hash *= 16777619u;
  }
  return static_cast<int>(hash);
}

float Material::GetFloat(int id, float fallback) const {
  auto it = floats_.find(id);
  return it == floats_.end() ? fallback : it->second;
}

Color Material::GetColor(int id, Color fallback) const {
  auto it = colors_.find(id);
  return it == colors_.end() ? fallback : it->second;
}

SpritePtr Material::GetSprite(int id) const {
  auto it = sprites_.find(id);
  return it == sprites_.end() ? nullptr : it->second;
}

}  // namespace engine
