#include <gtest/gtest.h>

#include <string>

#include "engine/content/content_error.h"
#include "faces/model/face_catalogue.h"
#include "faces/model/sprite_source.h"
#include "minigames/differences/differences_data.h"
#include "tests/minigames/minigame_world.h"

namespace minigames_test {
namespace {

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
  const char* field;
};

class BrokenPictures : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenPictures, NameTheFieldAtFault) {
  nlohmann::json picture = GoodPicture();
  picture[nlohmann::json::json_pointer(GetParam().pointer)] = GetParam().value;
  try {
    minigames::ReadFindTheDifferencesData({{"levels", {GoodPicture(), picture}}});
    FAIL() << "accepted";
  } catch (const engine::ContentError& e) {
    EXPECT_EQ(e.field(), GetParam().field) << e.what();
  }
}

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
  picture["differences"][1]["change"]["mouth"] = "mouth_m9.svg";
  const auto data = minigames::ReadFindTheDifferencesData({{"levels", {picture}}});
  try {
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

}  // namespace
}  // namespace minigames_test
