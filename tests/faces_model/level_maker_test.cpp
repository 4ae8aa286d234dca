/*
 * Makes levels from JSON layouts and checks them by working out the family again with
 * LevelGenerator::Child. GenerateLevel makes one level for a given seed, while MakeFairLevel
 * accepts only a level where no other pair yields the answer and throws UnfairLayout when its
 * allowed number of seeds runs out. OtherWaysToTheAnswer lists such rival pairs, so an empty list
 * means the puzzle has one solution.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "faces/model/face_catalogue.h"
#include "tests/faces_model/layouts.h"
#include "tools/levelmaker/level_maker.h"

namespace faces {
namespace {

using levelmaker::LayoutFromJson;

class LevelMakerTest : public ::testing::Test {
 protected:
  StandInSprites standIns;
  FaceCatalogue catalogue = FaceCatalogue::Load(PARENTS_CONTENT_DIR, standIns);
  LevelGenerator generator = catalogue.Generator();

  // The id must be one the layout defines, as the result is dereferenced right away. The reference
  // points into the level, which has to outlive it.
  static const LevelFace& Face(const FamilyLevel& level, const std::string& id) {
    const LevelFace* face = level.Find(id);
    EXPECT_NE(face, nullptr) << id;
    return *face;
  }
};

TEST_F(LevelMakerTest, TwoRowLevelShowsTheChildOfTheFirstWomanAndMan) {
  const auto layout = LayoutFromJson(testing::TwoRowLayout("Female"));
  const FamilyLevel level = levelmaker::MakeFairLevel(layout, catalogue, 3, 20).level;
  const LevelFace& mum = Face(level, "w1");
  const LevelFace& dad = Face(level, "m1");
  const LevelFace& answer = level.Answer();
  // Child takes the father first, whereas rightParents below lists the mother first.
  EXPECT_EQ(answer.person, generator.Child(dad.person, mum.person, Person::Gender::Female));
  EXPECT_EQ(answer.rightParents, (std::vector<std::string>{"w1", "m1"}));
  // The final slot carries only the gender of the expected child and no sprites.
  EXPECT_EQ(level.FinalSlot().person, Person(Person::Gender::Female));
  EXPECT_EQ(Face(level, "w2").person.gender, Person::Gender::Female);
  EXPECT_EQ(Face(level, "m2").person.gender, Person::Gender::Male);
  EXPECT_TRUE(levelmaker::OtherWaysToTheAnswer(level, generator).empty());

  // Each answer race went to exactly one right parent; decoys keep theirs.
  std::vector<RacesData::Races> carried = mum.races;
  // Which parent carries which race is not fixed, so both lists are joined and sorted. A race
  // given to both parents would make the joined list too long.
  carried.insert(carried.end(), dad.races.begin(), dad.races.end());
  std::sort(carried.begin(), carried.end());
  EXPECT_EQ(carried, (std::vector<RacesData::Races>{RacesData::Races::Elf, RacesData::Races::Vampire}));
  EXPECT_EQ(answer.races, level.racesAnswer);
  EXPECT_EQ(Face(level, "w2").races, std::vector<RacesData::Races>{RacesData::Races::Zombie});
}

TEST_F(LevelMakerTest, CandidatesTradePlacesOnlyAmongTheLaidOutOnes) {
  const auto layout = LayoutFromJson(testing::TwoRowLayout());
  std::vector<std::vector<glm::vec2>> arrangements;
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    const FamilyLevel level = levelmaker::GenerateLevel(layout, catalogue, seed);
    std::vector<glm::vec2> places;
    for (const auto& id : {"w1", "w2", "m1", "m2"}) places.push_back(Face(level, id).position);
    // The sorted copy shows that the set of places is unchanged; the unsorted list keeps id order
    // and so records who stands where.
    auto sorted = places;
    // Vectors have no order of their own, so x decides and y breaks ties: (-0.9, 0.9) comes before
    // (-0.9, 2.6).
    const auto byXy = [](glm::vec2 a, glm::vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; };
    std::sort(sorted.begin(), sorted.end(), byXy);
    EXPECT_EQ(sorted, (std::vector<glm::vec2>{{-0.9f, 0.9f}, {-0.9f, 2.6f}, {0.9f, 0.9f}, {0.9f, 2.6f}}));
    arrangements.push_back(places);
  }
  // std::unique drops only equal neighbours, so equal arrangements must be brought together first.
  std::sort(arrangements.begin(), arrangements.end(), [](const auto& a, const auto& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](glm::vec2 p, glm::vec2 q) { return p.x != q.x ? p.x < q.x : p.y < q.y; });
  });
  // The difference is the number of distinct arrangements; six seeds must give at least three.
  EXPECT_GT(std::unique(arrangements.begin(), arrangements.end()) - arrangements.begin(), 2);
}

TEST_F(LevelMakerTest, ASecondPairGivingTheAnswersChildIsFound) {
  // Kept non-const, which is what makes the const_cast below legal.
  FamilyLevel level = levelmaker::MakeFairLevel(LayoutFromJson(testing::TwoRowLayout()), catalogue, 3, 20).level;
  // A decoy man identical to the father on everything a son takes from him.
  LevelFace& decoy = const_cast<LevelFace&>(Face(level, "m2"));
  decoy.person = Face(level, "m1").person;
  // A rival pair is written father first, and the right pair itself is not listed.
  EXPECT_EQ(levelmaker::OtherWaysToTheAnswer(level, generator), std::vector<std::string>{"m2 + w1"});
}

TEST_F(LevelMakerTest, RefusesALayoutWhoseLookAlikeDiffersOnlyWhereTheChildCannotTell) {
  auto json = testing::TwoRowLayout("Male");
  // A son takes his eyes from his mother, so a father copy with other eyes
  // gives the same son with the right mother on every seed.
  json["faces"][3]["lookAlike"] = {{"of", "father"}, {"change", {"Eyes"}}};
  try {
    levelmaker::MakeFairLevel(LayoutFromJson(json), catalogue, 1, 8);
    // Without this line the test would pass when nothing is thrown.
    FAIL() << "an ambiguous level was made";
  } catch (const levelmaker::UnfairLayout& e) {
    // The message has to name the rival pair and the number of seeds tried, so the layout's writer
    // knows what to change.
    EXPECT_NE(std::string(e.what()).find("m2 + w1"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("8 seeds"), std::string::npos) << e.what();
  }
  json["faces"][3]["lookAlike"]["change"] = {"Hair"};  // a son's hair comes from his father: fair
  const auto made = levelmaker::MakeFairLevel(LayoutFromJson(json), catalogue, 1, 8);
  // The decoy must still differ from the father, or the level would only look fair.
  EXPECT_NE(Face(made.level, "m2").person, Face(made.level, "m1").person);
}

TEST_F(LevelMakerTest, ThreeRowLevelShowsTheGrandchild) {
  const FamilyLevel level =
      levelmaker::MakeFairLevel(LayoutFromJson(testing::ThreeRowLayout()), catalogue, 5, 20).level;
  // The middle slot is empty at the start, so the daughter is worked out here from the top row and
  // then used as the mother of the answer.
  const Person daughter = generator.Child(Face(level, "m1").person, Face(level, "w1").person, Person::Gender::Female);
  const LevelFace& middle = Face(level, "mid");
  // The slot stores the right child in expected, apart from person, which stays null until the
  // player connects parents.
  EXPECT_EQ(middle.expected, daughter);
  EXPECT_TRUE(middle.person.IsNull());
  EXPECT_FALSE(middle.final);
  EXPECT_EQ(level.Answer().person, generator.Child(Face(level, "p1").person, daughter, Person::Gender::Male));
  // The middle slot is not listed as a parent; its own parents stand in for it, followed by the
  // husband.
  EXPECT_EQ(level.Answer().rightParents, (std::vector<std::string>{"w1", "m1", "p1"}));
  EXPECT_EQ(level.FinalSlot().father, "p1");
  EXPECT_EQ(level.FinalSlot().mother, "mid");
  EXPECT_TRUE(levelmaker::OtherWaysToTheAnswer(level, generator).empty());
}

}  // namespace
}  // namespace faces
