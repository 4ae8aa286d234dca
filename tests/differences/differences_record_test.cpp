/*
 * Checks the find-the-differences records in two ways: as data and as pictures. Small JSON
 * pictures go through the reader and the catalogue check, and each error must name the exact field
 * at fault. The shipped pictures pass through the same calls, and then every difference is drawn
 * with and without its change. Comparing the two drawings inside the marked area shows whether a
 * player could see it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/content/content_error.h"
#include "engine/render/svg_raster.h"
#include "faces/model/face_catalogue.h"
#include "faces/model/face_slots.h"
#include "faces/model/sprite_source.h"
#include "minigames/differences/differences_catalogue.h"
#include "minigames/differences/differences_data.h"
#include "tests/minigames/minigame_world.h"

namespace minigames_test {
namespace {

// Parsed anew on each call, so a test can alter its copy freely. Areas are left, top, right,
// bottom. The first difference leaves out "on" and so lands on picture 2; the second asks for
// picture 1.
nlohmann::json GoodPicture() {
  return nlohmann::json::parse(R"({
    "name": "good",
    "face": {"gender": "Male", "parts": {"nose": "nose_1.svg@skin.Blue", "face": "face_1.svg@skin.Blue",
             "eyes": "eyes_1.svg@eyes.Blue", "mouth": "mouth_m1.svg", "accessory": "empty_accessory.svg"}},
    "differences": [
      {"change": {"eyes": "eyes_2.svg@eyes.Blue"}, "area": [156, 236, 356, 300]},
      {"change": {"mouth": "mouth_m2.svg"}, "area": [196, 356, 316, 426], "on": 1}
    ]})");
}

// A broken picture: what is changed in the good one, and the field the
// error must name.
struct BrokenCase {
  const char* name;
  const char* pointer;  // JSON pointer into the picture
  nlohmann::json value;
  // Compared as a whole with the error's field, so it must be the complete path, including the
  // level index.
  const char* field;
};

class BrokenPictures : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenPictures, NameTheFieldAtFault) {
  nlohmann::json picture = GoodPicture();
  // Indexing by JSON pointer also adds a key that is not there yet, which is how the rows bring in
  // "tail", "on" and "backdrop".
  picture[nlohmann::json::json_pointer(GetParam().pointer)] = GetParam().value;
  try {
    // The broken picture comes second, after a good one, so the path must carry the right index,
    // levels[1].
    minigames::ReadFindTheDifferencesData({{"levels", {GoodPicture(), picture}}});
    FAIL() << "accepted";
  } catch (const engine::ContentError& e) {
    EXPECT_EQ(e.field(), GetParam().field) << e.what();
  }
}

// AreasOverlap collides with the first area, (156, 236) to (356, 300), in the strip from y 280 to
// 300, and the later difference gets the blame. AreaTooSmallToTap is 64 high but only 14 wide.
// ChangesNothing asks for the eyes that the face already has, and SamePartTwice changes the eyes
// that the first difference has changed.
INSTANTIATE_TEST_SUITE_P(
    Differences, BrokenPictures,
    ::testing::Values(
        BrokenCase{"UnknownPart", "/face/parts/tail", "tail.svg", "levels[1].face.parts.tail"},
        BrokenCase{"NotAReference", "/differences/0/change/eyes", 7, "levels[1].differences[0].change.eyes"},
        BrokenCase{"ChangesNothing", "/differences/0/change/eyes", "eyes_1.svg@eyes.Blue",
                   "levels[1].differences[0].change"},
        BrokenCase{"SamePartTwice",
                   "/differences/1/change",
                   {{"eyes", "eyes_3.svg@eyes.Blue"}},
                   "levels[1].differences[1].change"},
        BrokenCase{"AreasOverlap", "/differences/1/area", {200, 280, 300, 380}, "levels[1].differences[1].area"},
        BrokenCase{"AreaOffTheFace", "/differences/0/area", {156, 236, 356, 600}, "levels[1].differences[0].area"},
        BrokenCase{"AreaTooSmallToTap", "/differences/0/area", {156, 236, 170, 300}, "levels[1].differences[0].area"},
        BrokenCase{"NoSpots", "/differences", nlohmann::json::array(), "levels[1].differences"},
        BrokenCase{"ThirdPicture", "/differences/0/on", 3, "levels[1].differences[0].on"},
        BrokenCase{"NullPart", "/face/parts/nose", nullptr, "levels[1].face.parts.nose"},
        BrokenCase{"BadBackdrop", "/backdrop", "pink", "levels[1].backdrop"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(DifferencesRecord, APicturePartTheCatalogueLacksIsNamed) {
  faces::StandInSprites standIns;
  const faces::FaceCatalogue catalogue = faces::FaceCatalogue::Load(ContentDir(), standIns);
  nlohmann::json picture = GoodPicture();
  // The reader accepts this name because it does not look into the catalogue; the missing drawing
  // comes to light only in CheckPictureParts.
  picture["differences"][1]["change"]["mouth"] = "mouth_m9.svg";
  const auto data = minigames::ReadFindTheDifferencesData({{"levels", {picture}}});
  try {
    // The last argument is the level's index, which the check uses for the path in its error.
    minigames::CheckPictureParts(data.Levels[0], catalogue, 0);
    FAIL() << "accepted";
  } catch (const engine::ContentError& e) {
    EXPECT_EQ(e.field(), "levels[0].differences[1].change.mouth");
  }
}

TEST(DifferencesRecord, TheChangeGoesOnThePictureItNames) {
  const auto data = minigames::ReadFindTheDifferencesData({{"levels", {GoodPicture()}}});
  const auto top = minigames::PicturePartsOf(data.Levels[0], 1);
  const auto bottom = minigames::PicturePartsOf(data.Levels[0], 2);
  // Slot 5 holds the eyes and slot 7 the mouth. The eyes change belongs to the bottom picture and
  // the mouth change to the top one, so each picture keeps the original of the other part.
  EXPECT_EQ(top[5]->file, "eyes_1.svg");
  EXPECT_EQ(bottom[5]->file, "eyes_2.svg");
  EXPECT_EQ(top[7]->file, "mouth_m2.svg");
  EXPECT_EQ(bottom[7]->file, "mouth_m1.svg");
}

// The shipped pictures: enough of them, three to five differences each,
// every part one the catalogue holds.
TEST(ShippedDifferences, SixPicturesOfThreeToFiveCatalogueDifferences) {
  faces::StandInSprites standIns;
  const faces::FaceCatalogue catalogue = faces::FaceCatalogue::Load(ContentDir(), standIns);
  const auto data = minigames::ReadFindTheDifferencesData(
      engine::LoadJsonFile(ContentDir() / "levels/templates/find_differences.json"));
  ASSERT_GE(data.Levels.size(), 6u);
  for (std::size_t i = 0; i < data.Levels.size(); ++i) {
    SCOPED_TRACE(data.Levels[i].name);
    EXPECT_GE(data.Levels[i].TotalDifferences, 3);
    EXPECT_LE(data.Levels[i].TotalDifferences, 5);
    EXPECT_NO_THROW(minigames::CheckPictureParts(data.Levels[i], catalogue, static_cast<int>(i)));
  }
}

// A face drawn small on white, its parts stacked in the art's layer order.
constexpr int kSide = 128;
// Turns face coordinates, in which the areas are given, into pixels of the small drawing.
constexpr float kScale = kSide / minigames::kFaceCanvas;

engine::RgbaImage DrawFace(const minigames::PictureParts& parts, const faces::FaceCatalogue& catalogue) {
  engine::RgbaImage canvas(kSide, kSide);
  // Fills alpha as well as colour, so the backdrop is opaque white.
  std::fill(canvas.pixels.begin(), canvas.pixels.end(), std::uint8_t{255});
  std::vector<int> slots;
  for (int slot = 0; slot < faces::Person::kSlotCount; ++slot)
    if (parts[static_cast<std::size_t>(slot)]) slots.push_back(slot);
  // Lower sorting orders are drawn first, so that later parts cover them as they do in the game's
  // art.
  std::sort(slots.begin(), slots.end(),
            [](int a, int b) { return faces::SlotSortingOrder(a) < faces::SlotSortingOrder(b); });
  for (int slot : slots) {
    const faces::ArtToLoad* art = minigames::FindPartArt(catalogue, *parts[static_cast<std::size_t>(slot)]);
    // The fatal gtest macros need a function that returns void, so a missing drawing is recorded
    // as a failure and the slot is skipped.
    if (!art) ADD_FAILURE() << "no drawing for slot " << slot;
    if (!art) continue;
    std::ifstream in(ContentDir() / art->path, std::ios::binary);
    std::ostringstream svg;
    svg << in.rdbuf();
    std::string error;
    const std::optional<engine::RgbaImage> layer =
        engine::RasterizeSvg(art->palette.Apply(svg.str()), {kSide, kSide}, error);
    if (!layer) ADD_FAILURE() << art->path << ": " << error;
    if (!layer) continue;
    for (std::size_t i = 0; i < canvas.pixels.size(); i += 4) {
      // Blends the layer over what is already there by its alpha: black at alpha 128 over white
      // gives about 127. The canvas alpha stays at 255.
      const float a = layer->pixels[i + 3] / 255.f;
      for (std::size_t c = 0; c < 3; ++c)
        canvas.pixels[i + c] = static_cast<std::uint8_t>(layer->pixels[i + c] * a + canvas.pixels[i + c] * (1 - a));
    }
  }
  return canvas;
}

// The share of an area's pixels that one difference alone changes, with
// every other part as the picture has it: zero when the change is hidden
// under another part or the area is in the wrong place.
float ChangedShareOfArea(const minigames::FindDifferencesData& level, std::size_t index,
                         const faces::FaceCatalogue& catalogue) {
  const minigames::DifferenceSpot& spot = level.differences[index];
  // Starts from the finished picture and puts back the base face's part for this spot alone. Other
  // differences on the same picture stay in both drawings, so they add nothing to the result.
  minigames::PictureParts without = minigames::PicturePartsOf(level, spot.picture);
  minigames::PictureParts with = without;
  for (const minigames::PartChange& change : spot.changes)
    without[static_cast<std::size_t>(change.slot)] = level.face[static_cast<std::size_t>(change.slot)];
  const engine::RgbaImage a = DrawFace(without, catalogue);
  const engine::RgbaImage b = DrawFace(with, catalogue);
  // Scaling cuts fractions off. The right and bottom edges are exclusive in the loops below.
  const glm::ivec4 box = glm::ivec4(spot.area * kScale);
  int changed = 0, total = 0;
  for (int y = box.y; y < box.w; ++y)
    for (int x = box.x; x < box.z; ++x, ++total) {
      int distance = 0;
      for (int c = 0; c < 3; ++c) distance += std::abs(a.at(x, y)[c] - b.at(x, y)[c]);
      // The distance adds up three colour channels, so a shift of 20 in each makes 60 and is still
      // ignored, while 30, 20 and 15 make 65 and count.
      if (distance > 60) ++changed;
    }
  // An area that shrinks to no pixels counts as unchanged, which also avoids dividing by zero.
  return total ? static_cast<float>(changed) / static_cast<float>(total) : 0.f;
}

// The freckles, the smallest shipped change, turn about a tenth of their area.
constexpr float kVisibleShare = 0.05f;

// The check itself: new eyes behind sunglasses change nothing one can see,
// the same eyes on a bare face do.
struct SightCase {
  // A face accessory, and whether the change of eyes can still be seen with it on.
  const char* name;
  const char* accessory;
  bool visible;
};

class DifferenceInSight : public ::testing::TestWithParam<SightCase> {};

TEST_P(DifferenceInSight, OnlyWhatIsNotCoveredCounts) {
  faces::StandInSprites standIns;
  const faces::FaceCatalogue catalogue = faces::FaceCatalogue::Load(ContentDir(), standIns);
  nlohmann::json picture = GoodPicture();
  picture["face"]["parts"]["accessory"] = GetParam().accessory;
  const auto data = minigames::ReadFindTheDifferencesData({{"levels", {picture}}});
  // Index 0 is the eyes difference of the good picture, the part that sunglasses cover.
  EXPECT_EQ(ChangedShareOfArea(data.Levels[0], 0, catalogue) >= kVisibleShare, GetParam().visible);
}

// The two rows differ only in the accessory, so a different outcome can come only from what covers
// the eyes.
INSTANTIATE_TEST_SUITE_P(Differences, DifferenceInSight,
                         ::testing::Values(SightCase{"BareFace", "empty_accessory.svg", true},
                                           SightCase{"BehindSunglasses", "accessory_sunglasses.svg", false}),
                         [](const auto& param) { return std::string(param.param.name); });

// A difference the player cannot see, or one whose area misses it, makes a
// picture nobody can finish fairly.
TEST(ShippedDifferences, EveryDifferenceShowsInsideItsArea) {
  faces::StandInSprites standIns;
  const faces::FaceCatalogue catalogue = faces::FaceCatalogue::Load(ContentDir(), standIns);
  const auto data = minigames::ReadFindTheDifferencesData(
      engine::LoadJsonFile(ContentDir() / "levels/templates/find_differences.json"));
  for (const minigames::FindDifferencesData& level : data.Levels)
    for (std::size_t i = 0; i < level.differences.size(); ++i) {
      const float share = ChangedShareOfArea(level, i, catalogue);
      // The message gives the level and the index, so one run lists all the hidden differences
      // instead of stopping at the first.
      EXPECT_GE(share, kVisibleShare) << level.name << " differences[" << i << "]";
    }
}

}  // namespace
}  // namespace minigames_test
