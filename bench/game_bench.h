#pragma once
// The whole game in one headless world, as the scene benchmarks start it:
// an in-memory store, the desktop platform stand-ins, every level type and
// the art sized for its screen (540x960 unless asked), as the game sizes it.
// Forty frames have run when it is made. Its art cache is a folder of its
// own for the process, as a player's is: a scene's art dropped at a load
// comes back from disk, not drawn again.
#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/render/art_cache.h"
#include "engine/render/sprite_library.h"
#include "engine/store/persistent_store.h"
#include "platform/platform_services.h"

namespace bench {

constexpr double kFrame = 1.0 / 60.0;

struct GameBench {
  explicit GameBench(int width = 540, int height = 960);
  ~GameBench();
  GameBench(const GameBench&) = delete;
  GameBench& operator=(const GameBench&) = delete;

  std::unique_ptr<engine::PersistentStore> store = engine::PersistentStore::InMemory();
  std::unique_ptr<platform::PlatformServices> services;
  engine::ArtCache artCache;
  engine::SpriteLibrary sprites;
  std::unique_ptr<engine::World> world;
};

// The first row of the CONTROL list that is this one template alone, or -1: a
// benchmark names its level, since the list's design moves levels about.
int RowHolding(const std::string& templateId);

}  // namespace bench
