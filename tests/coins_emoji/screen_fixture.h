/*
 * Gives a test a running world together with the global services that its objects reach through
 * shared access points. The constructor installs the store, the platform services and the art
 * before it creates the world and its canvas, and the destructor starts with the world. Tests
 * build their UI under the root, step time by hand and then read back what was recorded.
 */
#pragma once
// A headless world with what the coin and meter pieces lean on: an in-memory
// store, the desktop platform services (haptics are recorded), the UI kit's
// sprites from the game's content folder, and a portrait screen canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "engine/random/random.h"
#include "engine/render/sprite_library.h"
#include "engine/store/persistent_store.h"
#include "engine/store/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "game/art/game_art.h"
#include "platform/desktop_haptics.h"
#include "platform/platform_frame_system.h"
#include "platform/platform_services.h"

struct ScreenFixture : ::testing::Test {
  ScreenFixture() : sprites(PARENTS_CONTENT_DIR) {
    engine::Log::SetQuiet(true);
    engine::Prefs::Install(store.get());
    services = std::make_unique<platform::PlatformServices>(platform::PlatformOptions{}, store->Database());
    platform::PlatformServices::Install(*services);
    art::Install(&sprites);
    engine::AudioSystem::Shared().Init();
    // A fixed seed makes random draws repeat from run to run.
    engine::Random::InitState(20240611);
    world = std::make_unique<engine::World>();
    world->AddSystem<platform::PlatformFrameSystem>(world->time());
    engine::ui::InstallUi(*world);
    canvas = &engine::ui::CreateCanvas(*world, "Screen", 10);
  }
  ~ScreenFixture() override {
    // Objects in the world may still use the art, services and prefs while they are destroyed, so
    // the world goes first.
    world.reset();
    art::Install(nullptr);
    services.reset();
    engine::Prefs::Install(nullptr);
  }

  engine::ui::RectTransform& root() { return canvas->rectTransform(); }
  void Frames(int n, double seconds = 1.0 / 60) {
    for (int i = 0; i < n; ++i) world->Frame(seconds);
  }
  int Haptics(platform::HapticPattern pattern) const {
    const auto& recent = services->desktopHaptics()->Recent();
    return static_cast<int>(std::count_if(recent.begin(), recent.end(),
                                          [pattern](const platform::HapticRecord& r) { return r.pattern == pattern; }));
  }
  long long SoundsPlayed() const { return engine::AudioSystem::Shared().playRequests(); }

  // Initialised before the constructor body, which needs it at once, and declared ahead of the
  // services built on its database, so it also outlives them.
  std::unique_ptr<engine::PersistentStore> store = engine::PersistentStore::InMemory();
  std::unique_ptr<platform::PlatformServices> services;
  engine::SpriteLibrary sprites;
  std::unique_ptr<engine::World> world;
  // Points into the world, which owns the canvas.
  engine::ui::Canvas* canvas = nullptr;
};
