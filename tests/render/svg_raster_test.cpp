// Rasterising drawings: exact sizes, fitting, and big pictures drawn in bands.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/render/svg_raster.h"
#include "tests/render/render_test_support.h"

using namespace engine;

namespace {

std::string Read(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A full-screen background cut into bands of rows matches one drawn whole:
// no seams, nothing shifted.
TEST(SvgRaster, BandsMatchTheWholePicture) {
  const std::string svg = Read(std::filesystem::path(PARENTS_CONTENT_DIR) / "art/ui/background_splash.svg");
  std::string error;
  const auto whole = RasterizeSvg(svg, {540, 960}, error, 1);
  const auto banded = RasterizeSvg(svg, {540, 960}, error, 4);
  ASSERT_TRUE(whole && banded) << error;
  int worst = 0;
  std::size_t off = 0;
  for (std::size_t i = 0; i < whole->pixels.size(); ++i) {
    const int d = std::abs(int(whole->pixels[i]) - int(banded->pixels[i]));
    worst = std::max(worst, d);
    off += d > 2;
  }
  EXPECT_LE(off, whole->pixels.size() / 2000) << "worst channel difference " << worst;
}

TEST(SvgRaster, FitsTheDrawingIntoTheAskedSize) {
  const std::string svg = Read(render_test::DataPath("disc.svg"));  // 80x80
  std::string error;
  const auto wide = RasterizeSvg(svg, {120, 60}, error);
  ASSERT_TRUE(wide) << error;
  ASSERT_EQ(wide->width, 120);
  ASSERT_EQ(wide->height, 60);
  // A 60x60 disc in the middle: the side strips stay clear, the centre is not.
  EXPECT_EQ(wide->at(10, 30)[3], 0);
  EXPECT_EQ(wide->at(110, 30)[3], 0);
  EXPECT_EQ(wide->at(60, 30)[3], 255);
  EXPECT_FALSE(RasterizeSvg("<html>no drawing</html>", {8, 8}, error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
