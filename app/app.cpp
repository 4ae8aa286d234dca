#include "app/app.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>

#include "backend/headless/headless_backend.h"
#include "engine/core/world.h"
#include "engine/random/random.h"
#include "engine/store/data_directory.h"
#include "engine/store/prefs.h"
#include "game/scenes/game_scenes.h"
#include "game/scenes/scene_names.h"
#include "platform/desktop_analytics_client.h"
#include "platform/platform_frame_system.h"
#include "platform/platform_services.h"

namespace parents {
namespace {

std::unique_ptr<engine::PersistentStore> OpenStore(const Options& options) {
  const std::filesystem::path dir =
      options.dataDir.empty() ? engine::DefaultDataDirectory("parents") : options.dataDir;
  const std::filesystem::path file = dir / "progress.db";
  if (options.reset) {
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix, ignored);
    engine::Log::Infof("Progress reset: {}", file.string());
  }
  return engine::PersistentStore::Open(file);
}

bool LoadReplay(const Options& options, engine::HeadlessOptions& headless) {
  if (options.replay.empty()) return true;
  std::ifstream in(options.replay);
  if (!in) {
    std::fprintf(stderr, "parents: cannot read replay file %s\n", options.replay.string().c_str());
    return false;
  }
  engine::ReplayParseResult parsed = engine::ParseReplay(in, options.replay.string());
  if (!parsed.ok()) {
    std::fprintf(stderr, "parents: %s\n", parsed.error.c_str());
    return false;
  }
  headless.replay = std::move(parsed.steps);
  return true;
}

std::filesystem::path ContentDir(const Options& options) {
  if (!options.contentDir.empty()) return options.contentDir;
  return PARENTS_DEFAULT_CONTENT_DIR;
}

platform::PlatformOptions PlatformOptionsFor(const Options& options) {
  platform::PlatformOptions p;
  p.remoteConfigFile = ContentDir(options) / "remote_config.json";
  for (const auto& [key, value] : options.remote) p.remoteOverrides.push_back({key, value});
  // --variant N is shorthand for the experiment's remote value.
  if (options.variant) p.remoteOverrides.push_back({"HalfBreedsABTest", *options.variant});
  p.adEventOrder = options.adEvents == "close-first" ? platform::AdEventOrder::CloseFirst
                                                     : platform::AdEventOrder::RewardFirst;
  // Nobody is there to close a test advert in a headless run.
  p.autoClose = options.headless;
  return p;
}

}  // namespace

int RunApp(const Options& options) {
  if (options.seed) engine::Random::InitState(*options.seed);
  std::unique_ptr<engine::PersistentStore> store = OpenStore(options);
  engine::Prefs::Install(store.get());

  platform::PlatformServices services(PlatformOptionsFor(options), engine::Prefs::Store().Database());
  platform::PlatformServices::Install(services);

  int exitCode = 0;
  {
    engine::World world;
    world.AddSystem<platform::PlatformFrameSystem>(world.time());
    world.time().SetTimeScale(options.timeScale);
    RegisterGameScenes(world);

    engine::HeadlessOptions headless;
    if (options.sizeGiven) {
      headless.width = options.width;
      headless.height = options.height;
    }
    headless.screenshotDir = options.screenshotDir.empty() ? std::filesystem::path(".") : options.screenshotDir;
    headless.dump = [&](const std::string& what) {
      if (what == "store") std::cout << engine::Prefs::Store().DumpJson() << std::endl;
      if (what == "analytics" && services.desktopAnalytics()) services.desktopAnalytics()->DumpOutbox(std::cout);
    };
    if (!LoadReplay(options, headless)) return 2;
    engine::HeadlessBackend backend(std::move(headless));

    world.LoadSceneNow(Scenes::kStartup);
    engine::LoopOptions loop;
    loop.maxFrames = options.frames;
    if (!options.headless && options.frames < 0 && options.replay.empty()) {
      std::fprintf(stderr, "parents: no window backend in this build; use --headless\n");
      exitCode = 1;
    } else {
      if (!options.headless) engine::Log::Warning("no window backend in this build; running headless");
      engine::RunGameLoop(world, backend, loop);
      if (backend.failedScreenshots() > 0) exitCode = 1;
    }
  }
  if (options.dumpStore) std::cout << engine::Prefs::Store().DumpJson() << std::endl;
  if (options.dumpAnalytics && services.desktopAnalytics()) {
    const platform::DesktopAnalyticsClient& analytics = *services.desktopAnalytics();
    std::cout << "# analytics outbox; this session's custom dimension 01: "
              << analytics.CustomDimension01().value_or("(none)") << "\n";
    analytics.DumpOutbox(std::cout);
  }
  platform::PlatformServices::Uninstall();
  engine::Prefs::Install(nullptr);
  return exitCode;
}

}  // namespace parents
