/*
 * Puts the island scene together from a catalogue: camera, wallet, event hub, islands, UI and
 * controller, all inside one world batch. The islands that could be built decide everything after
 * them, since both the chooser's cards and the controller's row come from that list. The UI is
 * made before the controller, which is then given the canvas, the pivot and the islands. The
 * returned MetaCoreScene holds plain pointers to the objects made here.
 */
#include "meta/island/meta_core_assembly.h"

#include <exception>
#include <optional>

#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_factory.h"
#include "game/art/game_art.h"
#include "game/utilities/main_camera_position_set.h"
#include "game/utilities/match_width.h"
#include "game/utilities/particles_spawner.h"
#include "meta/coins/coin_manager.h"
#include "meta/island/hold_input.h"
#include "meta/island/island.h"
#include "meta/island/island_sprites.h"
#include "meta/island/main_meta_controller.h"
#include "meta/island/main_sound.h"
#include "meta/island/meta_events.h"
#include "meta/island/sea_backdrop.h"
#include "ui/kit/kit.h"

namespace island {

// The islands keep the levels' laid-out width: a tall phone sees the whole
// island, with more sky and sea around it.
float CameraSizeFor(const engine::Screen& screen) {
  return MatchWidth::OrthographicSizeFor(MatchWidth::kLaidOutWidth, screen);
}

namespace {

constexpr int kConfettiOrder = 80;

// One build for the whole scene, closed even when a step throws.
class BuildScope {
 public:
  explicit BuildScope(engine::World& world) : world_(world) { world_.BeginBatch(); }
  ~BuildScope() { world_.EndBatch(); }
  // A copy would end the same batch twice.
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;

 private:
  engine::World& world_;
};

engine::Camera& MakeCamera() {
  engine::GameObject* object = engine::GameObject::Create("Main Camera");
  object->SetTag("MainCamera");
  object->transform().SetPosition({0, 0, -10});
  auto* camera = object->AddComponent<engine::Camera>();
  camera->orthographicSize = CameraSizeFor(engine::World::Current().screen());
  camera->backgroundColor = engine::Color::Hex(0x49cde0);
  object->AddComponent<MainCameraPositionSet>();
  return *camera;
}

// The run's wallet usually comes with the player from the levels; a scene
// opened first (a developer shortcut, a test) brings its own.
void EnsureWallet() {
  // With no wallet, MainMetaController::LoadData would log an error and start the scene at 0
  // coins.
  if (!CoinManager::Instance()) engine::GameObject::Create("CoinManager")->AddComponent<CoinManager>();
}

engine::Template ConfettiTemplate() {
  std::vector<engine::SpritePtr> pieces;
  for (const engine::Color& c : engine::ConfettiPalette())
    pieces.push_back(art::Sprites().World("art/ui/confetti_piece.svg", {0.24f, 0.36f}, engine::Palette::Set(c, c, c)));
  // The pieces are captured by value, so the template outlives this function and each confetti
  // object reuses the same sprites instead of asking for them again.
  return [pieces](engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create("Confetti", parent);
    auto* confetti = object->AddComponent<engine::ParticleSystem>();
    engine::ConfigureConfetti(*confetti, pieces);
    confetti->bursts = {{0, 70}};
    confetti->startSpeed = {4, 9};
    confetti->sortingOrder = kConfettiOrder;
    confetti->destroyWhenFinished = true;
    return object;
  };
}

void MakeParticlesSpawner() {
  auto* spawner = engine::GameObject::Create("ParticlesSpawner")->AddComponent<ParticlesSpawner>();
  spawner->_particle = {ConfettiTemplate()};
}

// Indexes count the islands that were built, not the catalogue's entries: if the second of three
// is left out, the third gets index 1. Only resolving the art is guarded; an exception from
// BuildIsland ends the whole build.
std::vector<Island*> BuildIslands(const MetaCoreSetup& setup, IslandSprites& sprites, engine::Transform& pivot) {
  std::vector<Island*> islands;
  for (const IslandData& data : setup.catalogue.islands) {
    IslandArt art;
    try {
      art = ResolveIslandArt(data, setup.catalogue, setup.layout, sprites);
    } catch (const std::exception& e) {
      engine::Log::Errorf("MetaCore: island '{}' left out: {}", data.id, e.what());
      continue;
    }
    islands.push_back(&BuildIsland(data, art, setup.layout, &pivot));
  }
  return islands;
}

// Returns the cards in the order of the built islands, so card i belongs to island i even when a
// catalogue entry was left out. This relies on ids being unique and on each island object being
// named by its id.
std::vector<ChooserInfoView::Card> CardsFor(const MetaCoreSetup& setup, const std::vector<Island*>& islands) {
  std::vector<ChooserInfoView::Card> cards;
  for (const Island* island : islands) {
    for (const IslandData& data : setup.catalogue.islands) {
      if (data.id != island->name()) continue;
      ChooserInfoView::Card card{data.name, nullptr};
      try {
        card.badge = kit::UiSprite(setup.catalogue.ArtPath(data.badgeFile), kMedalSize);
      } catch (const std::exception& e) {
        // The card is still added, with a null badge, so that the later cards keep their places.
        engine::Log::Errorf("MetaCore: island '{}' shows the plain medal: {}", data.id, e.what());
      }
      cards.push_back(std::move(card));
    }
  }
  return cards;
}

}  // namespace

MetaCoreScene BuildMetaCore(const MetaCoreSetup& setup) {
  engine::World& world = engine::World::Current();
  engine::ui::InstallUi(world);
  MetaCoreScene scene;
  BlankIslandSprites blank;
  // Without setup.sprites this refers to a local, so the reference is good only during this call.
  IslandSprites& sprites = setup.sprites ? *setup.sprites : static_cast<IslandSprites&>(blank);

  // Closes on return, after the fields below are set. Being declared after `blank`, it is
  // destroyed first, so the batch ends while the blank sprites still exist.
  const BuildScope build(world);
  engine::Camera& camera = MakeCamera();
  EnsureWallet();
  // MainCanvas and MainSound subscribe through MetaEvents::Require() in their Start, so the scene
  // has to hold one.
  scene.events = engine::GameObject::Create("MetaEvents")->AddComponent<MetaEvents>();
  if (setup.withSea) BuildSeaBackdrop(sprites, camera);

  engine::GameObject* pivot = engine::GameObject::Create("Islands");
  // SortIslands copies this height to each island, and later moves of the row change only x.
  pivot->transform().SetPosition({0, kIslandRowY, 0});
  scene.islands = BuildIslands(setup, sprites, pivot->transform());
  MakeParticlesSpawner();
  scene.ui = BuildMetaCoreUi(CardsFor(setup, scene.islands));

  engine::GameObject* core = engine::GameObject::Create("MetaCore");
  scene.controller = core->AddComponent<MainMetaController>();
  // These have to be set before the batch closes: the controller's Awake clamps the stored index
  // to _island and lays the row out from _islandsPivot.
  scene.controller->_mainCanvas = scene.ui.mainCanvas;
  scene.controller->_islandsPivot = &pivot->transform();
  scene.controller->_island = scene.islands;
  scene.controller->_fillerSpeed = setup.fillerSpeed;
  scene.holdInput = core->AddComponent<HoldInput>();
  scene.sound = core->AddComponent<MainSound>();
  return scene;
}

}  // namespace island
