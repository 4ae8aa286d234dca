#include "app/app.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "app/content_setup.h"
#include "app/level_types.h"
#include "app/staged_start.h"
#include "app/timing_report.h"
#include "backend/headless/headless_backend.h"
#include "backend/sdl/offscreen_renderer.h"
#include "backend/sdl/sdl_backend.h"
#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "engine/physics2d/physics2d.h"
#include "engine/random/random.h"
#include "engine/render/sprite_library.h"
#include "engine/store/data_directory.h"
#include "engine/store/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_factory.h"
#include "game/art/game_art.h"
#include "game/autoplay/autoplay_bot.h"
#include "game/scenes/game_scenes.h"
#include "game/seam/scene_names.h"
#include "platform/desktop_analytics_client.h"
#include "platform/platform_frame_system.h"
#include "platform/platform_services.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace parents {
namespace {

std::unique_ptr<engine::PersistentStore> OpenStore(const Options& options) {
  const std::filesystem::path dir = options.dataDir.empty() ? engine::DefaultDataDirectory("parents") : options.dataDir;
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

platform::PlatformOptions PlatformOptionsFor(const Options& options) {
  platform::PlatformOptions p;
  p.remoteConfigFile = ContentDir(options) / "remote_config.json";
  for (const auto& [key, value] : options.remote) p.remoteOverrides.push_back({key, value});
  // --variant N is shorthand for the experiment's remote value.
  if (options.variant) p.remoteOverrides.push_back({"HalfBreedsABTest", *options.variant});
  p.adEventOrder =
      options.adEvents == "close-first" ? platform::AdEventOrder::CloseFirst : platform::AdEventOrder::RewardFirst;
  p.adFillRate = options.adFillRate;
  p.reviewFault = options.reviewFault;
  // Nobody is there to close a test advert in a headless run.
  p.autoClose = options.headless;
  if (options.autoplay >= 0) p.adCountdownSeconds = 0.5;
  return p;
}

// Sprites are rasterised for this screen: world art at the camera's scale,
// interface art at the canvas scale.
void SizeArt(engine::SpriteLibrary& sprites, const engine::Screen& screen) {
  constexpr float kVisibleWorldHeight = 20;  // the gameplay camera's orthographic size is 10
  sprites.SetWorldPixelsPerUnit(static_cast<float>(screen.height) / kVisibleWorldHeight);
  sprites.SetCanvasScale(
      engine::ui::CanvasScaleFor({screen.width, screen.height}, engine::ui::Canvas::kReferenceResolution, 0.5f));
}

// In a browser the frames run after RunGameLoop has handed the loop to the
// page, when the stack below it is gone: so whatever they use is on the heap,
// and it stays there for the page's life.
struct Session {
  engine::World& world;
  const Options& options;
  platform::PlatformServices& services;
};

// With the screen known (the backend has started): art for its size, then
// the start-up scene and the frames until the game ends.
void PlayOn(Session& s, engine::Backend& backend) {
  // The cache outlives the library: the library's workers write into it.
  auto artCache = std::make_unique<engine::ArtCache>(engine::DefaultCacheDirectory("parents") / "art");
  auto sprites = std::make_unique<engine::SpriteLibrary>(ContentDir(s.options));
  if (s.options.artCache) sprites->UseArtCache(artCache.get());
  SizeArt(*sprites, s.world.screen());
  art::Install(sprites.get());
  s.world.LoadSceneNow(Scenes::kStartup);
  // Once the splash shows: the sound, and the art of every level type, read
  // or drawn on worker threads behind it; a level that needs a picture
  // before it is done waits for that one.
  s.world.AddSystem<StagedStart>(GameStartSteps());
  engine::LoopOptions loop;
  loop.maxFrames = s.options.frames;
  loop.backendStarted = true;
  auto timed = std::make_unique<TimingReport>(backend, std::cout);
  engine::RunGameLoop(s.world, s.options.reportTiming ? static_cast<engine::Backend&>(*timed) : backend, loop);
  art::Install(nullptr);
}

int RunHeadless(Session& s) {
  engine::HeadlessOptions headless;
  // The same screen as the window's, so a replay written against the window
  // lands on the same points.
  headless.width = s.options.width;
  headless.height = s.options.height;
  headless.screenshotDir = s.options.screenshotDir.empty() ? std::filesystem::path(".") : s.options.screenshotDir;
  headless.dump = [&](const std::string& what) {
    if (what == "store") std::cout << engine::Prefs::Store().DumpJson() << std::endl;
    if (what == "analytics" && s.services.desktopAnalytics()) s.services.desktopAnalytics()->DumpOutbox(std::cout);
  };
  if (!LoadReplay(s.options, headless)) return 2;
  // Frames are only drawn when a screenshot asks for one.
  auto offscreen = std::make_shared<engine::OffscreenRenderer>();
  if (!offscreen->Init(headless.width, headless.height)) engine::Log::Warning("no offscreen renderer: screenshots off");
  headless.screenshot = [offscreen](engine::World& world, const std::filesystem::path& file) {
    if (!offscreen->ready()) return false;
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    return offscreen->Screenshot(world, file);
  };
  if (s.options.autoplay >= 0) {
    headless.inputSource = [](engine::World&) {
      if (AutoplayBot::instance.get()) AutoplayBot::instance->FeedInput(engine::World::Current().input());
    };
  }
  engine::HeadlessBackend backend(std::move(headless));
  backend.Start(s.world);
  PlayOn(s, backend);
  return backend.failedScreenshots() > 0 ? 1 : 0;
}

int RunWindow(Session& s) {
  engine::SdlBackendOptions window;
  window.width = s.options.width;
  window.height = s.options.height;
  window.redrawAlways = s.options.redrawAlways;
  auto backend = std::make_unique<engine::SdlBackend>(window);
  if (!backend->Start(s.world)) {
    std::fprintf(stderr, "parents: could not open a window (try --headless)\n");
    return 1;
  }
  PlayOn(s, *backend);
  return 0;
}

void StartAutoplay(engine::World& world, const Options& options) {
  if (options.autoplay < 0) return;
  engine::GameObject* bot = world.CreateObject("AutoplayBot");
  auto* b = bot->AddComponent<AutoplayBot>();
  b->levelsToPlay = options.autoplay;
  b->loseRate = options.autoplayLoseRate;
  b->visitIslandsEvery = options.autoplayIslands;
  b->soak = options.soak;
  b->unpaidSkips = !options.soakPaidOnly;
  if (!options.soakAfter.empty()) b->reportedBeforeKill = soak::Reported::Parse(options.soakAfter);
}

}  // namespace

int RunApp(const Options& options) {
  if (options.headless) {
    // No window and no speakers: headless runs draw offscreen and stay silent.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
    // Nobody reads SDL's quit events here: let Ctrl-C and kill end the run.
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 0);
  }
  if (options.seed) engine::Random::InitState(*options.seed);
  if (options.checkContent) return CheckAllContent(options, std::cout);
  if (!LoadGameContent(options)) return 1;

  std::unique_ptr<engine::PersistentStore> store = OpenStore(options);
  engine::Prefs::Install(store.get());
  auto services =
      std::make_unique<platform::PlatformServices>(PlatformOptionsFor(options), engine::Prefs::Store().Database());
  platform::PlatformServices::Install(*services);

  int exitCode = 0;
  AutoplaySummary summary;
  {
    auto world = std::make_unique<engine::World>();
    world->time().SetTimeScale(options.timeScale);
    world->AddSystem<platform::PlatformFrameSystem>(world->time());
    engine::ui::InstallUi(*world);
    engine::Physics2D::Of(*world);
    RegisterGameScenes(*world);
    StartAutoplay(*world, options);
    Session session{*world, options, *services};
    exitCode = options.headless ? RunHeadless(session) : RunWindow(session);
    if (AutoplayBot::instance.get()) {
      summary = AutoplayBot::instance->summary();
      std::cout << summary.Describe() << '\n' << summary.DescribeTypes() << std::flush;
      if (!summary.complete || summary.stuck > 0) exitCode = 1;
    }
  }
  if (options.dumpStore) std::cout << engine::Prefs::Store().DumpJson() << std::endl;
  if (options.dumpAnalytics && services->desktopAnalytics()) {
    const platform::DesktopAnalyticsClient& analytics = *services->desktopAnalytics();
    std::cout << "# analytics outbox; this session's custom dimension 01: "
              << analytics.CustomDimension01().value_or("(none)") << "\n";
    analytics.DumpOutbox(std::cout);
  }
  engine::AudioSystem::Shared().Shutdown();
  platform::PlatformServices::Uninstall();
  engine::Prefs::Install(nullptr);
  return exitCode;
}

}  // namespace parents

#ifdef __EMSCRIPTEN__
// The page (and its test) reads the stored progress through this, as a
// headless run's "dump store" prints it: a browser has no exit to dump at.
extern "C" EMSCRIPTEN_KEEPALIVE const char* parents_store_json() {
  static std::string json;
  json = engine::Prefs::Store().DumpJson();
  return json.c_str();
}
#endif
