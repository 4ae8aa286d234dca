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

}  // namespace

int RunApp(const Options& options) {
  if (options.seed) engine::Random::InitState(*options.seed);
  std::unique_ptr<engine::PersistentStore> store = OpenStore(options);
  engine::Prefs::Install(store.get());

  int exitCode = 0;
  {
    engine::World world;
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
  engine::Prefs::Install(nullptr);
  return exitCode;
}

}  // namespace parents
