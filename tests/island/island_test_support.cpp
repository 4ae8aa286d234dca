/*
 * Runs an island scene without a window, one frame at a time. The constructor installs the store,
 * platform services and art as process-wide state, so one IslandWorld should live at a time, and
 * the destructor takes them down again. Build or BuildFromContent must come next, as the scene
 * accessors rely on what they fill in. The pointer helpers then feed an input event and run a
 * frame on it, and the results are read back from the scene, the store or the analytics client.
 */
#include "tests/island/island_test_support.h"

#include "ui/framework/back_stack.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "game/art/game_art.h"
#include "game/managers/analytics.h"
#include "meta/island/filler_object.h"
#include "meta/island/island.h"
#include "meta/island/island_part.h"
#include "meta/island/island_sprites.h"
#include "platform/desktop_analytics_client.h"
#include "tests/support/screenshot.h"

namespace island_test {

engine::SpriteLibrary& SharedLibrary() {
  // Made on first use and never deleted, so drawings rasterised for one test serve the next and
  // nothing is torn down at exit.
  static engine::SpriteLibrary* library = [] {
    auto* made = new engine::SpriteLibrary(PARENTS_CONTENT_DIR);
    made->SetCanvasScale(engine::ui::CanvasScaleFor({IslandWorld::kWidth, IslandWorld::kHeight},
                                                    engine::ui::Canvas::kReferenceResolution, 0.5f));
    // The camera size is half the visible height, so 960 pixels spread over twice that many world
    // units.
    made->SetWorldPixelsPerUnit(IslandWorld::kHeight / (2 * island::kCameraSize));
    made->keepPixels = true;  // the software renderer reads them back
    return made;
  }();
  return *library;
}

island::IslandData MakeIsland(const std::string& id, std::vector<int> costs) {
  island::IslandData data;
  data.id = id;
  data.name = "Isle " + id;
  data.baseFile = "base.svg";
  data.badgeFile = "badge.svg";
  float x = 300;
  // Parts stand at x = 300, 600, 900 and so on, spaced by their own width of 300 so that
  // neighbours do not overlap. An empty list of costs gives an island without parts.
  for (std::size_t i = 0; i < costs.size(); ++i) {
    island::IslandPartData part;
    part.id = "part" + std::to_string(i);
    part.name = "Hut " + std::to_string(i);
    part.groundFile = part.lockedFile = part.fullFile = "part.svg";
    part.cost = costs[i];
    part.position = {x, 420};
    x += 300;
    part.size = {300, 400};
    part.groundSize = {240, 120};
    part.groundAnchor = {120, 60};
    part.lowestY = 400;
    part.topY = 0;
    data.parts.push_back(part);
  }
  return data;
}

IslandWorld::IslandWorld() {
  engine::Log::SetQuiet(true);
  engine::Prefs::Install(store.get());
  // The services work on the store's database, so the store has to be there first and outlive
  // them.
  services = std::make_unique<platform::PlatformServices>(platform::PlatformOptions{}, store->Database());
  platform::PlatformServices::Install(*services);
  art::Install(&SharedLibrary());
  world = std::make_unique<engine::World>();
  world->screen().Resize(kWidth, kHeight);
  engine::GameObject::Create("Managers")->AddComponent<Analytics>();
}

IslandWorld::~IslandWorld() {
  // The world goes first, while art, services and preferences are still installed for anything its
  // objects do on their way out. The services are uninstalled before they are destroyed, so the
  // global access never points at a dead object.
  world.reset();
  art::Install(nullptr);
  platform::PlatformServices::Uninstall();
  services.reset();
  engine::Prefs::Install(nullptr);
}

island::MetaCoreScene& IslandWorld::Build(std::vector<island::IslandData> islands, int fillerSpeed) {
  island::MetaCoreSetup setup;
  // Numbers follow the order of the list from 1, replacing any the caller set.
  for (std::size_t i = 0; i < islands.size(); ++i) islands[i].number = static_cast<int>(i) + 1;
  setup.catalogue.islands = std::move(islands);
  setup.fillerSpeed = fillerSpeed;
  setup.withSea = false;
  scene = island::BuildMetaCore(setup);
  // The run's listener reads the back key, as the start-up scene's does in the game.
  world->CreateObject("Back key")->AddComponent<BackKeyListener>();
  Frame();
  return scene;
}

island::MetaCoreScene& IslandWorld::BuildFromContent() {
  island::MetaCoreSetup setup;
  setup.catalogue = island::LoadIslandCatalogue(std::filesystem::path(PARENTS_CONTENT_DIR) / "islands/islands.json");
  // The setup holds just a raw pointer to the sprites, so the member keeps them alive after this
  // function returns.
  contentSprites_ = std::make_unique<island::LibraryIslandSprites>(SharedLibrary());
  setup.sprites = contentSprites_.get();
  scene = island::BuildMetaCore(setup);
  Frame();
  return scene;
}

void IslandWorld::Frame(double seconds) {
  world->Frame(seconds);
  // The input moves on after the world has run: events are fed ahead of Frame, and doing this
  // first would come between an event and the frame meant to see it.
  world->input().BeginFrame();
}

void IslandWorld::Frames(int count, double seconds) {
  for (int i = 0; i < count; ++i) Frame(seconds);
}

// Rounds to the nearest frame: 0.6 / 0.02 may come out a hair under 30, which would otherwise be
// cut to 29.
void IslandWorld::Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }

void IslandWorld::Press(glm::vec2 screen) {
  world->input().PointerPress(screen);
  Frame();
}

void IslandWorld::HoldFrames(int count, glm::vec2 screen) {
  for (int i = 0; i < count; ++i) {
    world->input().PointerMove(screen);
    Frame();
  }
}

void IslandWorld::Release(glm::vec2 screen) {
  world->input().PointerRelease(screen);
  Frame();
}

void IslandWorld::Tap(glm::vec2 screen) {
  Press(screen);
  Release(screen);
}

void IslandWorld::TapButton(const engine::GameObject& button) {
  const auto* rect = button.GetComponent<engine::ui::RectTransform>();
  // A failed ASSERT returns from this helper alone; the calling test carries on without the tap.
  ASSERT_NE(rect, nullptr) << button.name() << " is not on a canvas";
  Tap(rect->ScreenBounds().center());
}

FillerObject& IslandWorld::object(std::size_t islandIndex, std::size_t part) const {
  return *island(islandIndex)._islandPart.at(part)->fillerObject();
}

// The fallback is a value no test stores, so a missing key cannot pass for a stored 0.
int IslandWorld::StoredInt(const std::string& key) const { return engine::Prefs::GetInt(key, -999); }
bool IslandWorld::Stored(const std::string& key) const { return engine::Prefs::HasKey(key); }

std::vector<std::string> IslandWorld::AnalyticsEvents() const {
  std::vector<std::string> ids;
  for (const auto& e : services->desktopAnalytics()->Events()) ids.push_back(e.identifier);
  return ids;
}

std::vector<std::uint8_t> IslandWorld::Screenshot(const std::string& name) {
  return test_support::Screenshot(*world, kWidth, kHeight, name);
}

}  // namespace island_test
