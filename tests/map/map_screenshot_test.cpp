// Whole frames of the map, drawn in software. The pictures are written to
// the build folder (screenshots/) to look at; the checks read the pixels
// where the buttons are, so a look that stops drawing fails here.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "backend/sdl/offscreen_renderer.h"
#include "engine/ui/rect_transform.h"
#include "map_test_support.h"

namespace {

using map_test::CaseName;
using map_test::MapWorld;

struct Rgb {
  int r, g, b;
};

enum class Paint { Green, Gold, Grey, Other };

Paint Classify(Rgb c) {
  if (c.g > c.r + 40 && c.g > c.b + 40) return Paint::Green;
  if (c.r > 200 && c.g > 140 && c.b < 110) return Paint::Gold;
  if (std::abs(c.r - c.g) < 30 && std::abs(c.g - c.b) < 30 && c.r > 150) return Paint::Grey;
  return Paint::Other;
}

class MapPicture {
 public:
  MapPicture(MapWorld& w, const std::filesystem::path& file) : w_(w) {
    const glm::ivec2 size{w.world->screen().width, w.world->screen().height};
    engine::OffscreenRenderer offscreen;
    EXPECT_TRUE(offscreen.Init(size.x, size.y));
    offscreen.Draw(*w.world);
    EXPECT_TRUE(offscreen.device().ReadPixels(rgba_));
    std::filesystem::create_directories(file.parent_path());
    EXPECT_TRUE(offscreen.SaveLastFrame(file));
    width_ = size.x;
    height_ = size.y;
  }

  // The colour of button `index`'s face towards its left rim: clear of a
  // two-digit number, and on the current level's gold ring.
  Paint FaceOf(int index, float towardsRim) const {
    const engine::Rect box = w_.RectOf(index).ScreenBounds();
    const glm::vec2 centre = box.center();
    return Classify(At({centre.x - box.width * towardsRim, centre.y + box.height * 0.05f}));
  }

 private:
  Rgb At(glm::vec2 screen) const {
    // Screen y is up; the picture's rows run down.
    const int x = static_cast<int>(screen.x);
    const int y = height_ - 1 - static_cast<int>(screen.y);
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
    return {rgba_[i], rgba_[i + 1], rgba_[i + 2]};
  }

  MapWorld& w_;
  std::vector<std::uint8_t> rgba_;
  int width_ = 0, height_ = 0;
};

struct PictureCase {
  const char* name;
  int stored;
  int width, height;
};

class MapScreenshot : public testing::TestWithParam<PictureCase> {};

TEST_P(MapScreenshot, FinishedCurrentAndComingLevelsDrawInTheirColours) {
  const PictureCase& c = GetParam();
  MapWorld w(c.width, c.height);
  w.OpenMap(c.stored);
  w.SettleMap();
  const MapPicture picture(w,
                           std::filesystem::path(PARENTS_MAP_SCREENSHOT_DIR) / (std::string("map_") + c.name + ".png"));
  for (int i = 0; i < w.ButtonCount(); ++i) {
    if (!w.scroller->Shows(w.RectOf(i))) continue;
    SCOPED_TRACE("button " + std::to_string(i));
    const int here = c.stored - w.map->FirstLevelShown();  // the player's button on the page shown
    const Paint expected = i < here ? Paint::Green : i == here ? Paint::Gold : Paint::Grey;
    EXPECT_EQ(picture.FaceOf(i, i == here ? 0.39f : 0.36f), expected);
  }
}

INSTANTIATE_TEST_SUITE_P(Progress, MapScreenshot,
                         testing::Values(PictureCase{"level_0", 0, 1080, 1920}, PictureCase{"level_7", 7, 1080, 1920},
                                         PictureCase{"level_33_tall", 33, 1080, 2400},
                                         PictureCase{"level_90_second_page", 90, 1080, 1920},
                                         PictureCase{"level_130_third_page_phone", 130, 540, 960},
                                         PictureCase{"level_175_third_page_top", 175, 1080, 1920}),
                         CaseName{});

}  // namespace
