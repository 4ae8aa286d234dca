/*
 * Checks random part draws against a small catalogue of named sprites: which sprite a draw
 * returns, how many numbers it takes from the shared Random stream, and in what order. Tests seed
 * the stream with Random::InitState, run a draw, then replay the same seed by hand or compare the
 * next number with the one predicted. The fixture builds the resources, genes and generator anew
 * for each test. Several tests edit the resources after the generator exists and rely on it seeing
 * the change.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/random/random.h"
#include "faces/model/face_slots.h"
#include "faces/model/level_generator.h"
#include "tests/faces_model/small_catalogue.h"

namespace faces {
namespace {

using engine::Random;

class DrawsTest : public ::testing::Test {
 protected:
  FacesResourcesData res = testing::SmallResources();
  GenesData genes = testing::SmallGenes({0, 0, 1, 0, 1, 1, 0, 1}, {1, 1, 0, 1, 0, 0, 1, 0});
  // Declared after res and genes because members are built in declaration order and this one takes
  // both.
  LevelGenerator gen{res, genes};

  // A percentage of 1 makes each chance roll succeed, so a replay knows that a picking draw
  // follows the roll.
  void AllOptionalPartsCertain() {
    res.freckles.percentageGetFreckles = 1;
    res.accesories.percentageGetAccessories = 1;
    res.moustages.percentageGetMoustage = 1;
  }
  // The n-th number (from 1) a fresh generator with this seed gives.
  static std::uint32_t NthNumber(std::uint32_t seed, int n) {
    // This reseeds the shared stream, so a test must call InitState again before the draw it
    // measures.
    Random::InitState(seed);
    std::uint32_t x = 0;
    for (int i = 0; i < n; ++i) x = Random::NextUInt();
    return x;
  }
};

TEST_F(DrawsTest, NewRecordsStartAsDescribed) {
  const Person nobody;
  EXPECT_EQ(nobody.gender, Person::Gender::Male);
  for (const auto& slot : nobody.bodyParts) EXPECT_EQ(slot, nullptr);
  EXPECT_TRUE(nobody.IsNull());
  EXPECT_EQ(Person(Person::Gender::Female).gender, Person::Gender::Female);
  EXPECT_EQ(GeneData().genes, (std::vector<std::int32_t>{0, 1, 1, 1, 0, 1, 1, 0}));
}

TEST_F(DrawsTest, OptionalPartsFollowTheirPercentage) {
  struct Case {
    const char* part;
    // A pointer into res, so that the loop changes the very value the draw reads.
    float* percentage;
    std::function<engine::SpritePtr()> draw;
    engine::SpritePtr empty;
    const SpriteList* real;
  };
  // Lists were added in enum order, so index 4 holds the moustaches for Green, the colour passed
  // to the draw.
  const Case cases[] = {
      {"freckles", &res.freckles.percentageGetFreckles, [&] { return res.freckles.GetRandomFrecklesSprite(); },
       res.freckles.emptyFreckleSprite, &res.freckles.freckles},
      {"accessory", &res.accesories.percentageGetAccessories,
       [&] { return res.accesories.GetRandomAccessoriesSprite(); }, res.accesories.emptyAccessorySprite,
       &res.accesories.accessories},
      {"moustache", &res.moustages.percentageGetMoustage,
       [&] { return res.moustages.GetRandomMoustachesSprite(HairsData::HairColor::Green); },
       res.moustages.emptyMoustageSprite, &res.moustages.moustage[4].moustageAssetsSprites},
  };
  for (const Case& c : cases) {
    Random::InitState(7);
    *c.percentage = 0;
    // Sprites compare by pointer: the draw has to hand back the shared empty sprite, not a null or
    // a copy.
    for (int i = 0; i < 300; ++i) EXPECT_EQ(c.draw(), c.empty) << c.part << " at 0";
    *c.percentage = 1;
    std::set<engine::SpritePtr> seen;
    for (int i = 0; i < 300; ++i) seen.insert(c.draw());
    // Equality of the sets works both ways: the empty sprite never came up, and 300 draws reached
    // every entry of a list of two or three.
    EXPECT_EQ(seen, std::set<engine::SpritePtr>(c.real->begin(), c.real->end())) << c.part << " at 1";
  }
}

TEST_F(DrawsTest, MoustacheDrawAlwaysSpendsItsProbabilityNumber) {
  // Without a moustache one number is used; with one, a second picks it.
  for (float percentage : {0.f, 1.f}) {
    res.moustages.percentageGetMoustage = percentage;
    const int used = percentage == 0 ? 1 : 2;
    // With percentage 0 one number is used, so the second must come next; with percentage 1 two
    // are used, so the third must.
    const std::uint32_t next = NthNumber(11, used + 1);
    Random::InitState(11);
    res.moustages.GetRandomMoustachesSprite(HairsData::HairColor::Black);
    EXPECT_EQ(Random::NextUInt(), next) << "percentage " << percentage;
  }
}

TEST_F(DrawsTest, RandomAllDrawsInItsFixedOrder) {
  AllOptionalPartsCertain();
  Person man(Person::Gender::Male);
  // The same seed is set twice: once for the real run, and once for the replay below, whose
  // statement order is what the test pins down. Swapping two picks would shift the numbers they
  // get.
  Random::InitState(42);
  gen.RandomAll(man);

  Random::InitState(42);
  // The upper bound of Range is exclusive, so the list size can be passed as it is; a list of 4
  // gives 0 to 3.
  const auto pick = [](const SpriteList& list) {
    return list[static_cast<std::size_t>(Random::Range(0, static_cast<int>(list.size())))];
  };
  Person expected(Person::Gender::Male);
  expected.bodyParts[kSlotMouth] = pick(res.mouths.mouths[0].mouthAssetsSprites);
  expected.bodyParts[kSlotEyebrows] = pick(res.eyebrows.eyebrows);
  // The result is dropped, but the call stands for the chance roll made before freckles are
  // picked. Without it every later pick would be one number off.
  Random::value();
  expected.bodyParts[kSlotFreckles] = pick(res.freckles.freckles);
  Random::value();
  expected.bodyParts[kSlotAccessory] = pick(res.accesories.accessories);
  const int eyeColour = Random::Range(0, 5);
  expected.bodyParts[kSlotEyes] = pick(res.eyes.eyes[static_cast<std::size_t>(eyeColour)].eyesAssetsSprites);
  const int hairColour = Random::Range(0, 8);
  // Male entries come first in the small catalogue, so a man's entry index equals his hair colour.
  // The colour is drawn before the style.
  const auto& style =
      res.hairs.hairs[static_cast<std::size_t>(hairColour)].hairTypes[static_cast<std::size_t>(Random::Range(0, 2))];
  // One style draw fills both hair slots, which keeps back and front pieces from the same
  // hairstyle.
  expected.bodyParts[kSlotHairBack] = style.hairAssetsSprites[0];
  expected.bodyParts[kSlotHairFront] = style.hairAssetsSprites[1];
  Random::value();
  expected.bodyParts[kSlotMoustache] =
      pick(res.moustages.moustage[static_cast<std::size_t>(hairColour)].moustageAssetsSprites);
  // A single draw chooses the skin, and nose, face and ears then come from that one entry, so they
  // match.
  const auto& head = res.faces.faces[static_cast<std::size_t>(Random::Range(0, 8))];
  expected.bodyParts[kSlotNose] = pick(head.noses);
  expected.bodyParts[kSlotFace] = pick(head.faces);
  expected.bodyParts[kSlotEars] = pick(head.ears);

  for (int slot = 0; slot < Person::kSlotCount; ++slot)
    EXPECT_EQ(man.bodyParts[static_cast<std::size_t>(slot)], expected.bodyParts[static_cast<std::size_t>(slot)])
        << "slot " << slot;
  EXPECT_EQ(man.bodyParts[kSlotUnused], nullptr);
}

TEST_F(DrawsTest, RandomAllGivesAMoustacheTheHairColour) {
  int moustaches = 0;
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    Random::InitState(seed);
    Person man(Person::Gender::Male);
    gen.RandomAll(man);
    const auto& moustache = man.bodyParts[kSlotMoustache];
    // A man's slot is filled even when the roll fails; it then holds the empty sprite, which has
    // no colour to compare.
    ASSERT_NE(moustache, nullptr);
    if (moustache == res.moustages.emptyMoustageSprite) continue;
    ++moustaches;
    // The colour is recovered from the finished front hair sprite, so the check does not depend on
    // what RandomAll used internally.
    const auto hair = res.hairs.ColorOf(man.bodyParts[kSlotHairFront]);
    ASSERT_TRUE(hair.has_value());
    const auto& sameColour = res.moustages.moustage[static_cast<std::size_t>(*hair)].moustageAssetsSprites;
    EXPECT_NE(std::find(sameColour.begin(), sameColour.end(), moustache), sameColour.end()) << "seed " << seed;
  }
  EXPECT_GT(moustaches, 40);  // about 40 % of 200 men
}

TEST_F(DrawsTest, AWomanGetsNoMoustacheAndSpendsNoDraw) {
  AllOptionalPartsCertain();
  Person woman(Person::Gender::Female);
  // This sprite is in no catalogue list, so finding it afterwards proves the slot was not written.
  const auto marker = testing::Named("left alone");
  woman.bodyParts[kSlotMoustache] = marker;
  const std::uint32_t first = NthNumber(5, 1);
  Random::InitState(5);
  gen.GetRandomMoustache(woman, HairsData::HairColor::Blue);
  EXPECT_EQ(woman.bodyParts[kSlotMoustache], marker);
  // The first number of seed 5 is still waiting, so the call drew nothing.
  EXPECT_EQ(Random::NextUInt(), first);

  Person other(Person::Gender::Female);
  gen.RandomAll(other);
  // A woman's slot stays null, unlike a man's, which would get the empty sprite.
  EXPECT_EQ(other.bodyParts[kSlotMoustache], nullptr);
  const auto& mouths = res.mouths.mouths[1].mouthAssetsSprites;
  EXPECT_NE(std::find(mouths.begin(), mouths.end(), other.bodyParts[kSlotMouth]), mouths.end());
}

TEST_F(DrawsTest, HeadIsNoseFaceEarsAndRacesAreNeverNone) {
  Random::InitState(3);
  const auto head = res.faces.GetRandomFaceSprite(FacesData::Race::Violet);
  // The order is nose, face, ears; the size is asserted first because the checks below index the
  // result.
  ASSERT_EQ(head.size(), 3u);
  const auto& violet = res.faces.faces[6];
  EXPECT_NE(std::find(violet.noses.begin(), violet.noses.end(), head[0]), violet.noses.end());
  EXPECT_NE(std::find(violet.faces.begin(), violet.faces.end(), head[1]), violet.faces.end());
  EXPECT_EQ(head[2], violet.ears[0]);

  std::set<RacesData::Races> races;
  for (int i = 0; i < 500; ++i) races.insert(RacesData::GetRandomRace());
  EXPECT_EQ(races.size(), 6u);
  EXPECT_FALSE(races.count(RacesData::Races::None));
}

TEST_F(DrawsTest, MissingEntriesAndEmptyListsStopTheDraw) {
  // The women's black entry remains, so this throws only if the lookup matches gender as well as
  // colour.
  res.hairs.hairs.erase(res.hairs.hairs.begin());  // no black hair for men
  Person man;
  EXPECT_THROW(gen.GetRandomeHair(man, HairsData::HairColor::Black), std::invalid_argument);
  // An empty list has no valid index, so the draw must throw before it reads an element.
  res.eyebrows.eyebrows.clear();
  EXPECT_THROW(gen.GetRandomEyebrow(man), std::out_of_range);
  EXPECT_THROW((void)genes.GetBodyPartsIndex("head"), std::invalid_argument);  // ids are case-sensitive
}

}  // namespace
}  // namespace faces
