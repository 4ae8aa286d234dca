/*
 * Gives each test its own in-memory store, platform services and world, and moves time by hand in
 * steps of 1/60 s. The constructor installs the store and the services globally before the world
 * exists, and the destructor takes things down in reverse.
 */
#pragma once
// A world with the desktop platform services installed, ticked every frame.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/world.h"
#include "engine/store/prefs.h"
#include "platform/desktop_publisher_sdk.h"
#include "platform/platform_frame_system.h"
#include "platform/platform_services.h"

struct ServicesFixture : ::testing::Test {
  explicit ServicesFixture(platform::PlatformOptions options = {}) {
    engine::Log::SetQuiet(true);
    engine::Prefs::Install(store.get());
    services = std::make_unique<platform::PlatformServices>(options, store->Database());
    platform::PlatformServices::Install(*services);
    world = std::make_unique<engine::World>();
    world->AddSystem<platform::PlatformFrameSystem>(world->time());
  }
  ~ServicesFixture() override {
    // The world was built on top of the services, so it goes first; the store outlives both.
    world.reset();
    services.reset();
    engine::Prefs::Install(nullptr);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world->Frame(1.0 / 60.0);
  }
  // Rounds to the nearest frame: 0.99 s is 59.4, so 59 frames.
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
  platform::DesktopPublisherSdk& sdk() { return *services->desktopPublisher(); }

  std::unique_ptr<engine::PersistentStore> store = engine::PersistentStore::InMemory();
  std::unique_ptr<platform::PlatformServices> services;
  std::unique_ptr<engine::World> world;
};
