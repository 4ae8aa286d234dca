/*
 * Collects the catalogue, the layout and the sprite source in one setup object and hands it to the
 * island assembly. The catalogue has to load first, because the island sprite requests are worked
 * out from it. A standard exception on the way is logged and goes no further, so the scene load
 * carries on.
 */
#include "game/scenes/meta_core_scene.h"

#include <exception>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/sprite_library.h"
#include "game/art/game_art.h"
#include "meta/island/island_catalogue.h"
#include "meta/island/island_factory.h"
#include "meta/island/island_sprites.h"
#include "meta/island/meta_core_assembly.h"
#include "meta/island/sea_backdrop.h"

void BuildMetaCoreScene() {
  using namespace island;
  if (!art::Installed()) {
    engine::Log::Error("MetaCore: no sprite library is installed, so the island scene cannot be drawn");
    return;
  }
  try {
    MetaCoreSetup setup;
    setup.catalogue = LoadIslandCatalogue(art::ContentDir() / "islands" / "islands.json");
    LibraryIslandSprites sprites(art::Sprites());
    std::vector<engine::SpriteRequest> requests =
        SeaSpriteRequests(engine::World::Current().screen(), CameraSizeFor(engine::World::Current().screen()));
    for (const IslandData& data : setup.catalogue.islands) {
      const auto more = IslandSpriteRequests(data, setup.catalogue, setup.layout);
      requests.insert(requests.end(), more.begin(), more.end());
    }
    sprites.Preload(requests);
    // The setup only borrows this local object, so the pointer is good until the try block ends.
    setup.sprites = &sprites;
    BuildMetaCore(setup);
  } catch (const std::exception& e) {
    engine::Log::Errorf("MetaCore: the island scene could not be built: {}", e.what());
  }
}
