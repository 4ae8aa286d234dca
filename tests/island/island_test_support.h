#pragma once
// A headless island scene for tests: a fresh in-memory store and the desktop
// platform services, the game's art installed (the interface needs it), and
// islands built either from made-up data with blank drawings (fast, for the
// rules) or from the game's own content (for screenshots).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/sprite_library.h"
#include "engine/store/persistent_store.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "meta/island/island_catalogue.h"
#include "meta/island/island_sprites.h"
#include "meta/island/meta_core_assembly.h"
#include "platform/platform_services.h"

class FillerObject;
class Island;

namespace island_test {

// An island named id whose parts cost these coins, in building order.
island::IslandData MakeIsland(const std::string& id, std::vector<int> costs);

class IslandWorld {
 public:
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 960;
  static constexpr double kFrame = 0.02;  // one fixed step per frame, so one fill step per held frame

  IslandWorld();
  ~IslandWorld();
  IslandWorld(const IslandWorld&) = delete;
  IslandWorld& operator=(const IslandWorld&) = delete;

  // Builds the scene and runs its first frame (the controller opens a screen).
  island::MetaCoreScene& Build(std::vector<island::IslandData> islands, int fillerSpeed = 1);
  // The game's islands and drawings, with the sea.
  island::MetaCoreScene& BuildFromContent();

  void Frame(double seconds = kFrame);
  void Frames(int count, double seconds = kFrame);
  void Seconds(double seconds);
  // Pointer edges as a backend feeds them; Press/Release take one frame each.
  void Press(glm::vec2 screen);
  void HoldFrames(int count, glm::vec2 screen);
  void Release(glm::vec2 screen);
  void Tap(glm::vec2 screen);
  // Down on the scene, clear of every control.
  glm::vec2 OpenWater() const { return {kWidth * 0.5f, kHeight * 0.52f}; }
  void TapButton(const engine::GameObject& button);

  // Waits out the bounce of a freshly shown object.
  void SettleBounce() { Seconds(0.6); }

  Island& island(std::size_t index) const { return *scene.islands.at(index); }
  FillerObject& object(std::size_t islandIndex, std::size_t part) const;
  int StoredInt(const std::string& key) const;
  bool Stored(const std::string& key) const;
  std::vector<std::string> AnalyticsEvents() const;

  // Draws the frame; writes it under $PARENTS_SCREENSHOT_DIR when that is set.
  std::vector<std::uint8_t> Screenshot(const std::string& name);

  std::unique_ptr<engine::PersistentStore> store = engine::PersistentStore::InMemory();
  std::unique_ptr<platform::PlatformServices> services;
  std::unique_ptr<engine::World> world;
  island::MetaCoreScene scene;

 private:
  std::unique_ptr<island::LibraryIslandSprites> contentSprites_;
};

// The shared sprite library: rasterised drawings are kept for the whole run.
engine::SpriteLibrary& SharedLibrary();

}  // namespace island_test
