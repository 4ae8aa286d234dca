#pragma once
// One level type in a portrait world like the game's, for its benchmark: an
// in-memory store, the main camera (20 units high), the run's art at the
// window's scale, 2D physics when asked, and a 540x960 software surface.
#include <memory>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "backend/sdl/offscreen_renderer.h"
#include "engine/core/world.h"
#include "engine/render/sprite_library.h"
#include "engine/store/persistent_store.h"

namespace bench {

constexpr int kLevelWidth = 540;
constexpr int kLevelHeight = 960;

// A shipped template's record, by id.
nlohmann::json ShippedTemplate(const char* id);

struct LevelBench {
  explicit LevelBench(bool physics = true);
  ~LevelBench();
  LevelBench(const LevelBench&) = delete;
  LevelBench& operator=(const LevelBench&) = delete;

  glm::vec2 Screen(glm::vec3 at) const;
  void Frame();  // one frame of game time, and the input's frame after it
  // The floor a drawn frame is compared with: a clear and a present of the same surface.
  void EmptyDraw();

  std::unique_ptr<engine::PersistentStore> store = engine::PersistentStore::InMemory();
  engine::SpriteLibrary sprites;
  std::unique_ptr<engine::World> world;
  engine::OffscreenRenderer offscreen;
};

}  // namespace bench
