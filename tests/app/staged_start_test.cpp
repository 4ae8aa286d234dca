// The start's deferred work: one step a frame, the first once the first
// frame is presented; the game's steps queue every level type's art for the
// installed library and then prune its art cache.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/level_types.h"
#include "app/staged_start.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/art_cache.h"
#include "engine/render/sprite_library.h"
#include "game/art/game_art.h"

namespace fs = std::filesystem;

namespace {

TEST(StagedStart, RunsOneStepAFrameFromTheEndOfTheFirstFrame) {
  engine::World world;
  std::string ran;
  auto& staged = world.AddSystem<parents::StagedStart>(std::vector<parents::StagedStart::Step>{
      [&] { ran += 'a'; }, [&] { ran += 'b'; }, [&] { ran += 'c'; }});
  world.Step(1.0 / 60);
  EXPECT_EQ(ran, "") << "nothing runs before the first frame is out";
  world.EndFrame();
  EXPECT_EQ(ran, "a");
  world.Frame(1.0 / 60);
  EXPECT_EQ(ran, "ab");
  EXPECT_FALSE(staged.done());
  for (int n = 0; n < 5; ++n) world.Frame(1.0 / 60);
  EXPECT_EQ(ran, "abc");
  EXPECT_TRUE(staged.done());
}

struct GameStartStepsTest : ::testing::Test {
  fs::path cacheDir = fs::temp_directory_path() / ("parents_staged_start_" + std::to_string(getpid()));
  engine::ArtCache cache{cacheDir};
  engine::SpriteLibrary sprites{PARENTS_CONTENT_DIR};
  engine::World world;

  GameStartStepsTest() {
    engine::Log::SetQuiet(true);
    parents::RegisterLevelTypes();
    fs::create_directories(cacheDir);
    // Half an entry a killed run left: the prune at the end takes it.
    std::ofstream(cacheDir / "killed.rgba.1-1.part") << "half";
    fs::last_write_time(cacheDir / "killed.rgba.1-1.part",
                        fs::file_time_type::clock::now() - std::chrono::minutes(10));
    sprites.SetWorldPixelsPerUnit(48);
    sprites.SetCanvasScale(0.5f);
    sprites.UseArtCache(&cache);
  }
  ~GameStartStepsTest() override {
    art::Install(nullptr);
    engine::AudioSystem::Shared().Shutdown();
    std::error_code ec;
    fs::remove_all(cacheDir, ec);
  }
  std::size_t Queued() const { return sprites.textureCount() + sprites.backgroundPending(); }
  void RunAll() {
    auto& staged = world.AddSystem<parents::StagedStart>(parents::GameStartSteps());
    for (int n = 0; n < 50 && !staged.done(); ++n) world.Frame(1.0 / 60);
    ASSERT_TRUE(staged.done());
  }
};

TEST_F(GameStartStepsTest, QueueEveryLevelTypesArtThenPruneTheCache) {
  art::Install(&sprites);
  sprites.SetFrameLoopRunning(true);  // as it is once the splash's first frame is over
  RunAll();
  EXPECT_EQ(sprites.rasterisedInFrameLoop(), 0) << "a preload step is no hitch in play";
  EXPECT_TRUE(sprites.frameLoopRunning());
  EXPECT_GT(sprites.backgroundPending() + sprites.textureCount(), 100u);
  EXPECT_FALSE(fs::exists(cacheDir / "killed.rgba.1-1.part"));
  EXPECT_TRUE(engine::AudioSystem::Shared().Clip("click")) << "the sounds exist, even without a device";
}

TEST_F(GameStartStepsTest, DoNothingWithoutTheRunsArt) {
  RunAll();
  EXPECT_EQ(Queued(), 0u);
  EXPECT_TRUE(fs::exists(cacheDir / "killed.rgba.1-1.part"));
}

}  // namespace
