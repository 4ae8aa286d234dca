// After the splash's first frame the art of each level type is queued, one
// type a frame, and then the art cache is pruned; nothing is queued before
// the first frame, nor once the run's art is gone.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "app/content_setup.h"
#include "app/level_types.h"
#include "app/staged_preload.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/art_cache.h"
#include "engine/render/sprite_library.h"
#include "game/art/game_art.h"

namespace fs = std::filesystem;

namespace {

struct StagedPreloadTest : ::testing::Test {
  fs::path cacheDir = fs::temp_directory_path() / ("parents_staged_preload_" + std::to_string(getpid()));
  engine::ArtCache cache{cacheDir};
  engine::SpriteLibrary sprites{PARENTS_CONTENT_DIR};
  engine::World world;

  StagedPreloadTest() {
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
    world.AddSystem<parents::StagedPreload>();
  }
  ~StagedPreloadTest() override {
    art::Install(nullptr);
    std::error_code ec;
    fs::remove_all(cacheDir, ec);
  }
  std::size_t Queued() const { return sprites.textureCount() + sprites.backgroundPending(); }
};

TEST_F(StagedPreloadTest, QueuesOneLevelTypeAFrameAfterTheFirstThenPrunes) {
  art::Install(&sprites);
  auto& staged = *world.GetSystem<parents::StagedPreload>();
  EXPECT_EQ(Queued(), 0u) << "nothing before the first frame is shown";
  world.Frame(1.0 / 60);
  const std::size_t afterFirst = Queued();
  EXPECT_GT(afterFirst, 0u) << "the first level type's art is queued once the first frame is out";
  world.Frame(1.0 / 60);
  EXPECT_GT(Queued(), afterFirst) << "the next type comes a frame later";

  for (std::size_t n = 2; n < parents::LevelTypePreloads().size(); ++n) world.Frame(1.0 / 60);
  EXPECT_FALSE(staged.done());
  EXPECT_TRUE(fs::exists(cacheDir / "killed.rgba.1-1.part")) << "pruned only once every type is queued";
  world.Frame(1.0 / 60);
  EXPECT_TRUE(staged.done());
  EXPECT_FALSE(fs::exists(cacheDir / "killed.rgba.1-1.part"));
}

TEST_F(StagedPreloadTest, DoesNothingWithoutTheRunsArt) {
  for (int n = 0; n < 20; ++n) world.Frame(1.0 / 60);
  EXPECT_EQ(Queued(), 0u);
  EXPECT_FALSE(world.GetSystem<parents::StagedPreload>()->done());
}

}  // namespace
