#pragma once
// Where the island scene's world drawings come from. The game draws them
// from the run's sprite library; tests of the island's rules use blank
// sprites of the right size, which have bounds but draw nothing.
#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/sprite_library.h"

namespace island {

class IslandSprites {
 public:
  virtual ~IslandSprites() = default;
  // The drawing at path (under the content folder), worldSize units, its
  // pivot at the given point (0..1 from the bottom-left). Throws
  // std::runtime_error naming the file when it cannot be drawn.
  virtual engine::SpritePtr World(const std::string& path, glm::vec2 worldSize, glm::vec2 pivot) = 0;
};

class LibraryIslandSprites final : public IslandSprites {
 public:
  explicit LibraryIslandSprites(engine::SpriteLibrary& library) : library_(library) {}
  engine::SpritePtr World(const std::string& path, glm::vec2 worldSize, glm::vec2 pivot) override;
  // Rasterises these up front, on every core; returns how many failed.
  int Preload(const std::vector<engine::SpriteRequest>& requests);

 private:
  engine::SpriteLibrary& library_;
};

class BlankIslandSprites final : public IslandSprites {
 public:
  engine::SpritePtr World(const std::string& path, glm::vec2 worldSize, glm::vec2 pivot) override;
};

// The request the library is asked for (to preload exactly what is drawn).
engine::SpriteRequest WorldRequest(const std::string& path, glm::vec2 worldSize, glm::vec2 pivot);

}  // namespace island
