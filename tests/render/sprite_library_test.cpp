// Drawings to shared sprites: rasterised once per drawing, palette and size.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/palette.h"
#include "engine/render/sprite_library.h"
#include "tests/render/render_test_support.h"

using namespace engine;

namespace {

struct SpriteLibraryTest : ::testing::Test {
  SpriteLibraryTest() : library(render_test::DataPath("")) {
    Log::SetQuiet(true);
    // Many tests here read texture bytes back, so the library is told to keep them.
    library.keepPixels = true;
  }
  // Counts pixels of exactly one colour.
  static int CountColour(const Sprite& s, Color c) {
    const auto& px = s.texture->pixels();
    // Rounds a channel to its byte, so a colour given as floats can be compared exactly. Blended
    // edge pixels match no palette colour and are left out of the count.
    const auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(v * 255)); };
    int n = 0;
    for (std::size_t i = 0; i < px.size(); i += 4)
      n += px[i] == byte(c.r) && px[i + 1] == byte(c.g) && px[i + 2] == byte(c.b) && px[i + 3] == 255;
    return n;
  }
  SpriteLibrary library;
};

TEST_F(SpriteLibraryTest, OneSharedSpritePerDrawingPaletteAndSize) {
  const Palette red = Palette::FromMain(Color::Hex(0xff4f5e));
  SpritePtr a = library.Ui("square.svg", {0, 0}, red);
  SpritePtr b = library.Ui("square.svg", {0, 0}, Palette::FromMain(Color::Hex(0xff4f5e)));
  EXPECT_EQ(a, b) << "an equal palette is the same sprite";
  EXPECT_NE(a, library.Ui("square.svg", {0, 0}, Palette::FromMain(Color::Hex(0x33b6ff))));
  EXPECT_NE(a, library.Ui("square.svg", {50, 50}, red));
  // Four requests, three pictures: red at the drawing's own size, blue at that size, and red at 50
  // x 50. The equal palette added none.
  EXPECT_EQ(library.rasterisedCount(), 3);
}

TEST_F(SpriteLibraryTest, RasterisesAtTheSizeItWillBeShown) {
  library.SetCanvasScale(0.5f);  // a 540-wide screen
  // With no size given, the drawing's own 100 reference pixels are used.
  SpritePtr ui = library.Ui("square.svg");
  EXPECT_EQ(ui->pixelSize(), glm::vec2(50, 50));  // 100 reference pixels at half scale
  EXPECT_FLOAT_EQ(ui->pixelsPerUnit, 0.5f);       // one unit is one reference pixel
  EXPECT_EQ(ui->worldSize(), glm::vec2(100, 100));

  library.SetWorldPixelsPerUnit(96);
  // A zero side is worked out from the other one. The height is 1.5 * 96 = 144 pixels, and the
  // disc's square drawing gives the same width.
  SpritePtr world = library.World("disc.svg", {0, 1.5f});  // width from the drawing's aspect
  EXPECT_EQ(world->pixelSize(), glm::vec2(144, 144));
  EXPECT_FLOAT_EQ(world->worldSize().y, 1.5f);
}

TEST_F(SpriteLibraryTest, PaletteRecoloursThePlaceholders) {
  const Color main = Color::Hex(0x5ccf2e), shade = Color::Hex(0x379a1b), light = Color::Hex(0xa6ef6e);
  SpritePtr plain = library.Ui("square.svg");
  SpritePtr green = library.Ui("square.svg", {0, 0}, Palette::Set(main, shade, light));
  const Color magenta = Color::Hex(0xff00ff);
  // The thresholds of 100 ask for real areas of a colour, not a few stray pixels.
  EXPECT_GT(CountColour(*plain, magenta), 100) << "the raw drawing shows its placeholder";
  EXPECT_EQ(CountColour(*green, magenta), 0);
  EXPECT_GT(CountColour(*green, main), 100);
  EXPECT_GT(CountColour(*green, shade), 100);
  EXPECT_GT(CountColour(*green, light), 100);
}

TEST_F(SpriteLibraryTest, PreloadedSpritesCostNothingInTheFrameLoop) {
  // Size, units, palette and pivot here repeat the requests made further down, which is what lets
  // those be answered from the cache.
  const SpriteRequest wanted[] = {{"square.svg", {}, SpriteRequest::Units::Ui, {64, 64}, {0.5f, 0.5f}},
                                  {"disc.svg", {}, SpriteRequest::Units::World, {0.5f, 0.5f}, {0.5f, 0}}};
  // Preload returns the number of requests that failed, so 0 means all went well.
  EXPECT_EQ(library.Preload(wanted), 0);
  // From here on, rasterising is counted separately and logged with the drawing's name, which is
  // how a gap in a preload list shows up.
  library.SetFrameLoopRunning(true);
  LogCapture log;
  library.Ui("square.svg", {64, 64});
  library.World("disc.svg", {0.5f, 0.5f}, {}, {0.5f, 0});
  EXPECT_EQ(library.rasterisedInFrameLoop(), 0);
  library.Ui("disc.svg", {10, 10});  // forgotten in the preload list
  EXPECT_EQ(library.rasterisedInFrameLoop(), 1);
  EXPECT_TRUE(log.Contains("disc.svg"));
}

// The map lets a page's backgrounds go when the player reaches the next page.
TEST_F(SpriteLibraryTest, ForgettingADrawingDropsEverySizeOfItAndNothingElse) {
  SpritePtr shown = library.Ui("square.svg", {64, 64});
  library.Ui("square.svg", {32, 32}, Palette::FromMain(Color::Hex(0xff4f5e)));
  SpritePtr other = library.Ui("disc.svg", {64, 64});
  ASSERT_EQ(library.textureCount(), 3u);

  // The name alone decides: both squares go, though they differ in size and palette.
  library.Forget("square.svg");
  EXPECT_EQ(library.textureCount(), 1u);
  EXPECT_EQ(library.Ui("disc.svg", {64, 64}), other) << "another drawing stays cached";
  EXPECT_FALSE(shown->texture->pixels().empty()) << "a sprite still on screen keeps its picture";
  const long long before = library.rasterisedCount();
  // Holding the old sprite keeps its address in use, so a different pointer really does mean a new
  // object.
  EXPECT_NE(library.Ui("square.svg", {64, 64}), shown);
  EXPECT_EQ(library.rasterisedCount(), before + 1) << "asked again, it is drawn anew";
}

// Between scenes the library lets go of what no scene shows any more.
TEST_F(SpriteLibraryTest, ReleaseKeepsWhatIsHeldOrResidentAndDropsTheRest) {
  SpritePtr resident = library.Ui("disc.svg", {20, 20});
  // Marks what is held at this moment, so it must run before the handle is dropped. Pictures
  // requested later are not part of this set.
  library.KeepHeldResident();
  resident.reset();
  SpritePtr shown = library.Ui("square.svg", {64, 64});
  library.Ui("square.svg", {32, 32});  // the last scene's, held by nobody now
  // The shown picture with another pivot: that sprite goes, the shared texture stays.
  library.Exact("square.svg", {64, 64}, 1, {}, {0, 0});
  // The sprite handle is a temporary and goes at once; what remains held is the texture, which
  // must be enough to keep the picture.
  std::shared_ptr<const Texture> textureOnly = library.Ui("disc.svg", {48, 48})->texture;
  // Disc at 20 and 48, square at 64 and 32. The other pivot adds a sprite but no texture.
  ASSERT_EQ(library.textureCount(), 4u);
  const std::size_t bytes = library.PixelBytes();

  EXPECT_EQ(library.ReleaseUnused(), 1u) << "only the 32 px square";
  EXPECT_EQ(library.textureCount(), 3u);
  // Four bytes a pixel: 32 * 32 * 4 = 4096 bytes are given back.
  EXPECT_EQ(library.PixelBytes(), bytes - 32 * 32 * 4);
  const long long before = library.rasterisedCount();
  EXPECT_EQ(library.Ui("square.svg", {64, 64}), shown) << "a shown sprite stays the same object";
  library.Ui("disc.svg", {20, 20});
  EXPECT_EQ(library.Ui("disc.svg", {48, 48})->texture, textureOnly);
  library.Exact("square.svg", {64, 64}, 1, {}, {0, 0});
  // Includes the sprite with the other pivot: it is rebuilt around the texture that stayed, which
  // costs no drawing.
  EXPECT_EQ(library.rasterisedCount(), before) << "nothing held or resident was drawn again";

  EXPECT_EQ(library.ReleaseUnused(), 0u);
  textureOnly.reset();
  // The disc at 48 goes now. The disc at 20 is also held by no test variable, but it is resident
  // and stays.
  EXPECT_EQ(library.ReleaseUnused(), 1u) << "a texture goes once its last holder lets go";
}

TEST_F(SpriteLibraryTest, ADroppedDrawingComesBackIdentical) {
  library.SetWorldPixelsPerUnit(40);
  const Palette red = Palette::FromMain(Color::Hex(0xff4f5e));
  SpritePtr first = library.World("disc.svg", {1.5f, 1.5f}, red, {0.5f, 0});
  // A copy of the bytes, because the texture itself is about to be released.
  const std::vector<std::uint8_t> pixels = first->texture->pixels();
  const glm::vec2 size = first->pixelSize(), pivot = first->pivot;
  const float pixelsPerUnit = first->pixelsPerUnit;
  first.reset();
  ASSERT_EQ(library.ReleaseUnused(), 1u);
  // Nothing is left in the cache, so the next request has to draw again and the comparison is not
  // made with the same picture.
  ASSERT_EQ(library.PixelBytes(), 0u);

  SpritePtr again = library.World("disc.svg", {1.5f, 1.5f}, red, {0.5f, 0});
  EXPECT_EQ(again->texture->pixels(), pixels);
  EXPECT_EQ(again->pixelSize(), size);
  EXPECT_EQ(again->pivot, pivot);
  EXPECT_FLOAT_EQ(again->pixelsPerUnit, pixelsPerUnit);
}

// The two ways of asking fail differently: a direct request throws, while Preload logs the file,
// counts it and goes on.
TEST_F(SpriteLibraryTest, MissingOrBrokenDrawingsNameTheFile) {
  try {
    library.Ui("nowhere.svg");
    FAIL() << "a missing drawing must throw";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("nowhere.svg"), std::string::npos);
  }
  // The broken request comes first, so the good one is reached after a failure.
  const SpriteRequest bad[] = {{"nowhere.svg", {}, SpriteRequest::Units::Ui, {}, {0.5f, 0.5f}},
                               {"square.svg", {}, SpriteRequest::Units::Ui, {}, {0.5f, 0.5f}}};
  LogCapture log;
  EXPECT_EQ(library.Preload(bad), 1) << "one failure does not stop the rest";
  EXPECT_TRUE(log.Contains("nowhere.svg"));
}

TEST(Palette, ReplacesEachPlaceholderOnceWhateverItsCase) {
  Palette p = Palette::Set(Color::Hex(0xcc00cc), Color::Hex(0x112233), Color::Hex(0x445566));
  p.Replace("#A1B2C3", "#FFFFFF");  // a face's own placeholder, given in capitals
  // Main becomes the shade placeholder's text, which must not be replaced again.
  EXPECT_EQ(p.Apply(R"(<a fill="#FF00FF"/><b fill="#cc00cc"/><c stop-color="#ff80ff"/><d fill="#a1b2c3"/>)"),
            R"(<a fill="#cc00cc"/><b fill="#112233"/><c stop-color="#445566"/><d fill="#ffffff"/>)");
  // Palettes with different replacements need different keys, or the library would hand out one
  // palette's picture for another.
  EXPECT_NE(p.Key(), Palette().Key());
}

TEST(Palette, DerivesShadeAndHighlightFromTheMainColour) {
  const Palette p = Palette::FromMain(Color::Hex(0x8040c0));
  // shade = main x 0.75, highlight = main + (255 - main) x 0.45
  EXPECT_EQ(p.Apply("#ff00ff #cc00cc #ff80ff"), "#8040c0 #603090 #b996dc");
}

}  // namespace

// At launch the art of every level type is queued while the splash shows;
// what comes out must be what a plain request would have drawn.
TEST_F(SpriteLibraryTest, BackgroundPreloadGivesTheSamePicturesWithoutDrawingInTheFrame) {
  const Palette red = Palette::FromMain(Color::Hex(0xff4f5e));
  const SpriteRequest wanted[] = {{"square.svg", red, SpriteRequest::Units::Ui, {64, 64}, {0.5f, 0.5f}},
                                  {"disc.svg", {}, SpriteRequest::Units::World, {0.5f, 0.5f}, {0.5f, 0}},
                                  {"nowhere.svg", {}, SpriteRequest::Units::Ui, {20, 20}, {0.5f, 0.5f}}};
  library.SetPreloadInBackground(true);
  LogCapture log;
  EXPECT_EQ(library.Preload(wanted), 1) << "a missing file is told at once, and the rest still queued";
  EXPECT_TRUE(log.Contains("nowhere.svg"));
  // Turning the mode off does not discard what is already queued; the requests below still get
  // those pictures.
  library.SetPreloadInBackground(false);

  // A second library with nothing preloaded draws on request and supplies the expected bytes.
  SpriteLibrary plain(render_test::DataPath(""));
  plain.keepPixels = true;
  library.SetFrameLoopRunning(true);
  EXPECT_EQ(library.Ui("square.svg", {64, 64}, red)->texture->pixels(),
            plain.Ui("square.svg", {64, 64}, red)->texture->pixels());
  EXPECT_EQ(library.World("disc.svg", {0.5f, 0.5f}, {}, {0, 0})->texture->pixels(),
            plain.World("disc.svg", {0.5f, 0.5f}, {}, {0, 0})->texture->pixels())
      << "another pivot of a queued picture shares it";
  EXPECT_EQ(library.rasterisedInFrameLoop(), 0);
  // The two queued pictures. Neither the missing file nor the second pivot adds to the count.
  EXPECT_EQ(library.rasterisedCount(), 2);
  EXPECT_EQ(library.backgroundPending(), 0u);
}

TEST_F(SpriteLibraryTest, ALibraryGoneBeforeItsBackgroundWorkIsDoneStopsCleanly) {
  std::vector<SpriteRequest> many;
  // Sizes 40 to 239 give 200 different pictures, enough work that some is likely still waiting
  // when the library is destroyed.
  for (int size = 40; size < 240; ++size)
    many.push_back({"disc.svg", {}, SpriteRequest::Units::Ui, {size, size}, {0.5f, 0.5f}});
  auto doomed = std::make_unique<SpriteLibrary>(render_test::DataPath(""));
  doomed->SetPreloadInBackground(true);
  EXPECT_EQ(doomed->Preload(many), 0);
  doomed.reset();  // the sanitizer runs catch a worker outliving it
}

// The resident set is taken while the splash's background preload may still
// be running: a preloaded picture first asked for after it is kept as well.
TEST_F(SpriteLibraryTest, APicturePreloadedInTheBackgroundStaysResidentWhenTakenLate) {
  const SpriteRequest wanted[] = {{"disc.svg", {}, SpriteRequest::Units::Ui, {64, 64}, {0.5f, 0.5f}}};
  library.SetPreloadInBackground(true);
  ASSERT_EQ(library.Preload(wanted), 0);
  library.SetPreloadInBackground(false);
  // Taken before anyone has asked for the queued disc, so there is no handle to it yet; being
  // preloaded has to count by itself.
  library.KeepHeldResident();
  library.Ui("disc.svg", {64, 64});  // taken from the queue, the handle dropped at once
  library.Ui("square.svg", {64, 64});  // never preloaded
  library.ReleaseUnused();
  // The disc survives although its handle was dropped, and the square, requested in the same way
  // but not preloaded, is released.
  EXPECT_EQ(library.textureCount(), 1u);
  const long long before = library.rasterisedCount();
  library.Ui("disc.svg", {64, 64});
  EXPECT_EQ(library.rasterisedCount(), before) << "still held by the library";
}
