// The face traits the crowd and sorting records are written in: bad names
// and numbers are refused naming the field, and every shipped record picks
// real parts of the catalogue.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/content/content_error.h"
#include "faces/model/face_catalogue.h"
#include "faces/model/face_slots.h"
#include "minigames/sorting/face_look.h"
#include "minigames/sorting/selector_level_builder.h"
#include "minigames/sorting/sort_level_builder.h"
#include "tests/minigames/minigame_world.h"

namespace minigames_test {
namespace {

// Loads the catalogue once, on the first call, and shares it between the tests. standIns is
// declared first so that it is built before the catalogue that is given it, and destroyed after
// it.
const faces::FaceCatalogue& StandInCatalogue() {
  static faces::StandInSprites standIns;
  static const faces::FaceCatalogue catalogue = faces::FaceCatalogue::Load(ContentDir(), standIns);
  return catalogue;
}

struct TraitCase {
  const char* name;
  nlohmann::json traits;
  const char* field;  // the field named when refused, on reading or in the catalogue; empty when accepted
};

class FaceTraitRecords : public ::testing::TestWithParam<TraitCase> {};

// Traits pass two stages, reading and then resolving against the catalogue, and either may throw.
// When nothing is thrown, field must be empty; otherwise it must match the path in the error, so
// an unexpected refusal fails too, against the empty string.
TEST_P(FaceTraitRecords, AreReadAndResolvedOrRefusedNamingTheField) {
  const TraitCase& c = GetParam();
  try {
    const minigames::FaceTraits traits = minigames::ReadFaceTraits(c.traits, "record", "face");
    const minigames::FaceLook look = minigames::ResolveFaceLook(traits, StandInCatalogue(), "record", "face");
    EXPECT_STREQ(c.field, "") << "accepted";
    EXPECT_FALSE(look.person.IsNull());
  } catch (const engine::ContentError& e) {
    EXPECT_EQ(e.field(), c.field);
  }
}

// Hair is numbered from 1, so 0 is refused, and 9 is past the end. A moustache shows a refusal
// that rests on two traits together: a woman's is refused here, while the next test gives one to a
// man.
INSTANTIATE_TEST_SUITE_P(
    Traits, FaceTraitRecords,
    ::testing::Values(TraitCase{"Plain", {{"gender", "Male"}}, ""},
                      TraitCase{"NoGender", {{"skin", "Pink"}}, "face.gender"},
                      TraitCase{"UnknownHairColour", {{"gender", "Female"}, {"hairColour", "Teal"}}, "face.hairColour"},
                      TraitCase{"HairPastTheList", {{"gender", "Female"}, {"hair", 9}}, "face.hair"},
                      TraitCase{"HairZero", {{"gender", "Female"}, {"hair", 0}}, "face.hair"},
                      TraitCase{"WomanWithMoustache", {{"gender", "Female"}, {"moustache", 1}}, "face.moustache"},
                      TraitCase{"UnknownAccessory", {{"gender", "Male"}, {"accessory", "monocle"}}, "face.accessory"},
                      TraitCase{"RaceOverlay", {{"gender", "Male"}, {"race", "Zombie"}}, ""}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(FaceTraitSlots, TheTraitsLandInTheirSlots) {
  const minigames::FaceTraits traits = minigames::ReadFaceTraits(
      {{"gender", "Male"}, {"hairColour", "Blonde"}, {"accessory", "glasses"}, {"moustache", 2}, {"race", "Elf"}},
      "record", "face");
  const faces::FaceCatalogue& catalogue = StandInCatalogue();
  const minigames::FaceLook look = minigames::ResolveFaceLook(traits, catalogue, "record", "face");
  // RefOf leads from a resolved part back to its catalogue entry, so the checks are on the colour
  // and file picked: moustache 2 must give moustache_2.svg.
  EXPECT_EQ(catalogue.RefOf(look.person.bodyParts[faces::kSlotHairFront])->colour, "Blonde");
  EXPECT_EQ(catalogue.RefOf(look.person.bodyParts[faces::kSlotMoustache])->file, "moustache_2.svg");
  EXPECT_EQ(catalogue.RefOf(look.person.bodyParts[faces::kSlotAccessory])->file, "accessory_glasses.svg");
  // The race is kept as an overlay beside the person, not in one of the body slots.
  EXPECT_NE(look.raceOverlay, nullptr);
}

TEST(ShippedSortingRecords, EveryFaceIsInTheCatalogueAndEveryPictureDiffers) {
  int selectors = 0, sorts = 0;
  for (const auto& entry : std::filesystem::directory_iterator(ContentDir() / "levels/templates")) {
    const nlohmann::json record = engine::LoadJsonFile(entry.path());
    // A record without a builder reads as empty and is passed over below, like those of other
    // builders.
    const std::string builder = record.value("builder", "");
    SCOPED_TRACE(entry.path().filename().string());
    std::vector<minigames::FaceTraits> faces;
    if (builder == minigames::kSelectorBuilderName) {
      faces = minigames::ReadSelectorPictures(record);
      ++selectors;
    } else if (builder == minigames::kSortBuilderName) {
      faces = minigames::ReadSortLayout(record).kinds;
      ++sorts;
    } else {
      continue;
    }
    // Told apart on screen: no two faces of a record draw the same.
    std::vector<minigames::FaceLook> looks;
    // Each look is compared with those before it, which covers every pair once. Two faces with the
    // same body sprites still count as different when their race overlays differ.
    for (const minigames::FaceTraits& traits : faces) {
      minigames::FaceLook look = minigames::ResolveFaceLook(traits, StandInCatalogue(), entry.path(), "face");
      for (const minigames::FaceLook& other : looks)
        EXPECT_FALSE(other.person.SameSprites(look.person) && other.raceOverlay == look.raceOverlay);
      looks.push_back(std::move(look));
    }
  }
  // Guards against a loop that met no such records and so passed without checking anything.
  EXPECT_GE(selectors, 2);
  EXPECT_GE(sorts, 3);
}

}  // namespace
}  // namespace minigames_test
