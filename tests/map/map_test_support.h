#pragma once
// A headless world that can open the level map: an in-memory store, the
// game's sprites, the UI systems, and the map and game scenes registered.
// Frames are driven through the engine's Input exactly as a backend would.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/sprite_library.h"
#include "engine/store/persistent_store.h"
#include "engine/store/prefs.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "game/art/game_art.h"
#include "game/map/level_button.h"
#include "game/map/level_map.h"
#include "game/map/map_scroller.h"
#include "game/scenes/saga_map_scene.h"
#include "game/seam/scene_names.h"

namespace map_test {

// Names parameterised cases after the name field of their table row.
struct CaseName {
  template <typename Case>
  std::string operator()(const testing::TestParamInfo<Case>& row) const {
    return row.param.name;
  }
};

class MapWorld {
 public:
  explicit MapWorld(int width = 1080, int height = 1920) : sprites(SpritesFor(width)) {
    engine::Log::SetQuiet(true);
    engine::Prefs::Install(store.get());
    art::Install(&sprites);
    world = std::make_unique<engine::World>();
    world->screen().Resize(width, height);
    engine::ui::InstallUi(*world);
    world->RegisterScene(Scenes::kSagaMap, BuildSagaMapScene);
    world->RegisterScene(Scenes::kParents, [this] { ++gameLoads; });
  }
  ~MapWorld() {
    world.reset();
    art::Install(nullptr);
    engine::Prefs::Install(nullptr);
  }
  MapWorld(const MapWorld&) = delete;
  MapWorld& operator=(const MapWorld&) = delete;

  // Opens the map as a player with `finished` levels behind them.
  void OpenMap(int finished) {
    engine::Prefs::SetInt(LevelMap::kLevelKey, finished);
    world->LoadSceneNow(Scenes::kSagaMap);
    map = world->FindObjectOfType<LevelMap>();
    scroller = world->FindObjectOfType<MapScroller>();
  }

  void Frame(double seconds = 1.0 / 60) {
    world->input().BeginFrame();
    world->Frame(seconds);
  }
  void Frames(int n, double seconds = 1.0 / 60) {
    for (int i = 0; i < n; ++i) Frame(seconds);
  }
  // Long enough for every button to have popped in and settled.
  void SettleMap() { Frames(100); }

  void Press(glm::vec2 p) {
    world->input().BeginFrame();
    world->input().PointerPress(p);
    world->Frame(1.0 / 60);
  }
  void Move(glm::vec2 p) {
    world->input().BeginFrame();
    world->input().PointerMove(p);
    world->Frame(1.0 / 60);
  }
  void Release(glm::vec2 p) {
    world->input().BeginFrame();
    world->input().PointerRelease(p);
    world->Frame(1.0 / 60);
  }
  void Tap(glm::vec2 p) {
    Press(p);
    Release(p);
  }

  LevelButton& Button(int index) const { return *map->_buttons.at(static_cast<std::size_t>(index)); }
  engine::ui::RectTransform& RectOf(int index) const {
    return Button(index).gameObject().RequireComponent<engine::ui::RectTransform>();
  }
  int ButtonCount() const { return static_cast<int>(map->_buttons.size()); }
  engine::GameObject& Arrow() const { return *map->_youArrow; }

  // One library per screen width for the whole run: rasterising the map's
  // tiles is the slow part of opening it. The map's canvases keep the 1080
  // width, so that fixes the scale its art is drawn at.
  static engine::SpriteLibrary& SpritesFor(int width) {
    static std::map<int, std::unique_ptr<engine::SpriteLibrary>> libraries;
    auto& library = libraries[width];
    if (!library) {
      library = std::make_unique<engine::SpriteLibrary>(PARENTS_CONTENT_DIR);
      library->SetCanvasScale(width / 1080.f);
      library->keepPixels = true;  // every screenshot draws with a device of its own
    }
    return *library;
  }

  std::unique_ptr<engine::PersistentStore> store = engine::PersistentStore::InMemory();
  engine::SpriteLibrary& sprites;
  std::unique_ptr<engine::World> world;
  LevelMap* map = nullptr;
  MapScroller* scroller = nullptr;
  int gameLoads = 0;
};

}  // namespace map_test
