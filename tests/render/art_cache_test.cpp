// The art cache on disk: a second start reads what the first rasterised; a
// changed drawing, or a damaged entry, is rasterised again; a folder that
// cannot be written never stops the drawing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <ostream>

#include "engine/render/art_cache.h"
#include "engine/render/sprite_library.h"
#include "engine/render/texture.h"
#include "tests/render/render_test_support.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct ArtCacheFixture {
  fs::path root = fs::temp_directory_path() / ("parents_art_cache_test_" + std::to_string(getpid()));
  fs::path content = root / "content";
  fs::path cacheDir = root / "cache";
  const Palette green = Palette::FromMain(Color::Hex(0x5ccf2e));

  ArtCacheFixture() {
    Log::SetQuiet(true);
    fs::remove_all(root);
    fs::create_directories(content);
    fs::copy_file(render_test::DataPath("square.svg"), content / "square.svg");
  }
  ~ArtCacheFixture() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  // One start of the game: a fresh library drawing the square, recoloured.
  struct Start {
    std::vector<std::uint8_t> pixels;
    long long rasterised = 0, hits = 0, stored = 0;
  };
  Start Draw(const fs::path& folder) const {
    ArtCache cache(folder);
    SpriteLibrary sprites(content);
    sprites.keepPixels = true;
    sprites.UseArtCache(&cache);
    SpritePtr sprite = sprites.Exact("square.svg", {40, 40}, 100, green);
    return {sprite->texture->pixels(), sprites.rasterisedCount(), cache.hits(), cache.stored()};
  }
  fs::path Entry() const {
    for (const auto& e : fs::directory_iterator(cacheDir)) return e.path();
    return {};
  }
};

struct Between {
  const char* what;
  std::function<void(ArtCacheFixture&)> change;
  bool drawnAgain;
};
void PrintTo(const Between& b, std::ostream* os) { *os << b.what; }

class ArtCacheBetweenStarts : public ::testing::TestWithParam<Between> {};

TEST_P(ArtCacheBetweenStarts, ReadsOnlyWhatIsStillGood) {
  ArtCacheFixture f;
  const auto first = f.Draw(f.cacheDir);
  EXPECT_EQ(first.rasterised, 1);
  EXPECT_EQ(first.stored, 1);
  GetParam().change(f);

  const auto second = f.Draw(f.cacheDir);
  EXPECT_EQ(second.rasterised, GetParam().drawnAgain ? 1 : 0);
  EXPECT_EQ(second.hits, GetParam().drawnAgain ? 0 : 1);
  // Whatever happened, the picture is the drawing as it is now.
  EXPECT_EQ(second.pixels, f.Draw(f.root / "no_cache_here_yet").pixels);
  // What was drawn again is kept again: the third start reads it.
  EXPECT_EQ(f.Draw(f.cacheDir).hits, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArtCacheBetweenStarts,
    ::testing::Values(
        Between{"nothing changed", [](ArtCacheFixture&) {}, false},
        Between{"the drawing was edited",
                [](ArtCacheFixture& f) {
                  std::ofstream(f.content / "square.svg")
                      << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                      << R"(<circle cx="50" cy="50" r="40" fill="#ff00ff"/></svg>)";
                },
                true},
        Between{"the entry was cut short",
                [](ArtCacheFixture& f) { fs::resize_file(f.Entry(), fs::file_size(f.Entry()) / 2); }, true},
        Between{"a pixel of the entry changed",
                [](ArtCacheFixture& f) {
                  std::fstream io(f.Entry(), std::ios::binary | std::ios::in | std::ios::out);
                  io.seekp(-7, std::ios::end);
                  io.put('\x5a');
                },
                true},
        Between{"an older build wrote the entry",
                [](ArtCacheFixture& f) {
                  std::fstream io(f.Entry(), std::ios::binary | std::ios::in | std::ios::out);
                  io.seekp(7);  // the format letter of the file's magic
                  io.put('1');
                },
                true},
        Between{"the entry was emptied", [](ArtCacheFixture& f) { std::ofstream(f.Entry(), std::ios::trunc); }, true}),
    [](const ::testing::TestParamInfo<Between>& b) { return "Case" + std::to_string(b.index); });

TEST(ArtCache, AFolderThatCannotBeWrittenOnlyTurnsTheCacheOff) {
  ArtCacheFixture f;
  // A plain file where the folder should be: nothing can be made under it.
  std::ofstream(f.root / "in_the_way") << "not a folder";
  const auto start = f.Draw(f.root / "in_the_way" / "art");
  EXPECT_EQ(start.rasterised, 1);
  EXPECT_EQ(start.stored, 0);
  EXPECT_EQ(start.pixels, f.Draw(f.root / "no_cache_here_yet").pixels);
  EXPECT_FALSE(start.pixels.empty());
}

// The folder keeps to its budget: what was used least lately goes first,
// and so does half a file a killed run left behind.
TEST(ArtCache, PruningDropsTheLeastLatelyUsedAndLeftoverHalves) {
  ArtCacheFixture f;
  fs::create_directories(f.cacheDir);
  const auto now = fs::file_time_type::clock::now();
  auto file = [&](const std::string& name, std::size_t bytes, std::chrono::minutes age) {
    std::ofstream(f.cacheDir / name, std::ios::binary) << std::string(bytes, 'x');
    fs::last_write_time(f.cacheDir / name, now - age);
  };
  file("oldest.rgba", 400, std::chrono::minutes(300));
  file("older.rgba", 400, std::chrono::minutes(200));
  file("recent.rgba", 400, std::chrono::minutes(100));
  file("killed.rgba.1-2.part", 50, std::chrono::minutes(10));
  file("being_written.rgba.3-4.part", 50, std::chrono::minutes(0));
  file("not_ours.txt", 5000, std::chrono::minutes(900));

  EXPECT_EQ(ArtCache(f.cacheDir).Prune(900), 2);
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(f.cacheDir)) left.push_back(e.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"being_written.rgba.3-4.part", "not_ours.txt", "older.rgba", "recent.rgba"}));

  // A hit is a use: an entry read now outlives one used before it, however
  // long ago it was first written.
  ASSERT_EQ(f.Draw(f.cacheDir).stored, 1);
  fs::path square;
  for (const auto& e : fs::directory_iterator(f.cacheDir))
    if (e.path().extension() == ".rgba" && e.file_size() != 400) square = e.path();
  fs::last_write_time(square, now - std::chrono::minutes(500));
  ASSERT_EQ(f.Draw(f.cacheDir).hits, 1);
  EXPECT_EQ(ArtCache(f.cacheDir).Prune(fs::file_size(square) + 400), 1);
  EXPECT_TRUE(fs::exists(square));
  EXPECT_FALSE(fs::exists(f.cacheDir / "older.rgba"));
  EXPECT_TRUE(fs::exists(f.cacheDir / "recent.rgba"));
}

}  // namespace
