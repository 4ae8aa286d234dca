/*
 * Checks how a child is put together from two parents: each group of face slots is copied from the
 * father or the mother as a gene of 0 or 1 says. The fixture makes both parents at random from a
 * fixed seed, and the tests then vary the gene tables. Child itself must draw no random number,
 * and must throw when the tables do not fit.
 */
#include <gtest/gtest.h>

#include "engine/random/random.h"
#include "faces/model/face_slots.h"
#include "faces/model/level_generator.h"
#include "tests/faces_model/small_catalogue.h"

namespace faces {
namespace {

using engine::Random;

class ChildTest : public ::testing::Test {
 protected:
  FacesResourcesData res = testing::SmallResources();
  // The first list holds the sons' genes and the second the daughters', one gene per slot group.
  GenesData genes = testing::SmallGenes({0, 0, 1, 0, 1, 1, 0, 1}, {1, 1, 0, 1, 0, 0, 1, 0});
  Person father{Person::Gender::Male};
  Person mother{Person::Gender::Female};

  void SetUp() override {
    LevelGenerator gen(res, genes);
    // Seeded so that the parents, and with them every comparison, are the same on each run.
    Random::InitState(99);
    gen.RandomAll(father);
    gen.RandomAll(mother);
    // Slot 11 belongs to no group: a child never inherits it.
    father.bodyParts[kSlotUnused] = testing::Named("dad's extra");
    mother.bodyParts[kSlotUnused] = testing::Named("mum's extra");
  }
};

TEST_F(ChildTest, SameParentsGiveTheSameChildWithoutTouchingChance) {
  LevelGenerator gen(res, genes);
  for (auto gender : {Person::Gender::Male, Person::Gender::Female}) {
    Random::InitState(1);
    const Person first = gen.Child(father, mother, gender);
    const Person second = gen.Child(father, mother, gender);
    // The first number drawn after both calls. Seeding again and drawing at once must give the
    // same number, which holds only if Child left the sequence where it was.
    const std::uint32_t next = Random::NextUInt();
    Random::InitState(1);
    EXPECT_EQ(Random::NextUInt(), next) << "Child drew a random number";
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.gender, gender);
  }
}

TEST_F(ChildTest, EachGroupComesFromTheParentItsGeneNames) {
  struct Case {
    std::vector<int> genes;
    Person::Gender gender;
  };
  const Case cases[] = {
      {{0, 0, 0, 0, 0, 0, 0, 0}, Person::Gender::Male},    // all from the father
      {{1, 1, 1, 1, 1, 1, 1, 1}, Person::Gender::Female},  // all from the mother
      {{0, 0, 1, 0, 1, 1, 0, 1}, Person::Gender::Male},    // the game's son
  };
  for (const Case& c : cases) {
    // Both genders get the same genes, so a case's result depends on its list and not on the
    // gender it names.
    genes = testing::SmallGenes(c.genes, c.genes);
    const Person child = LevelGenerator(res, genes).Child(father, mother, c.gender);
    for (std::size_t g = 0; g < genes.faceAssetsIndexes.size(); ++g)
      for (int slot : genes.faceAssetsIndexes[g].indexes) {
        // Gene g decides for all slots of group g. In the son's list, groups 2, 4, 5 and 7 come
        // from the mother and the others from the father.
        const Person& from = c.genes[g] == 0 ? father : mother;
        EXPECT_EQ(child.bodyParts[static_cast<std::size_t>(slot)], from.bodyParts[static_cast<std::size_t>(slot)])
            << genes.faceAssetsIndexes[g].id << " slot " << slot;
      }
    // Both parents have this slot filled, so null shows that it was left out and not merely copied
    // from an empty one.
    EXPECT_EQ(child.bodyParts[kSlotUnused], nullptr);
  }
}

TEST_F(ChildTest, OnlyTheFirstGeneSetOfTheChildsGenderCounts) {
  genes = testing::SmallGenes({0, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 1, 1});
  // Were this second set used, every group of the son would come from the mother and the
  // comparisons with the father would fail.
  genes.menGenes.push_back(GeneData{{1, 1, 1, 1, 1, 1, 1, 1}});
  const LevelGenerator gen(res, genes);
  const Person son = gen.Child(father, mother, Person::Gender::Male);
  const Person daughter = gen.Child(father, mother, Person::Gender::Female);
  EXPECT_EQ(son.bodyParts[kSlotFace], father.bodyParts[kSlotFace]);
  EXPECT_EQ(son.bodyParts[kSlotHairFront], father.bodyParts[kSlotHairFront]);
  EXPECT_EQ(daughter.bodyParts[kSlotFace], mother.bodyParts[kSlotFace]);
  EXPECT_EQ(daughter.bodyParts[kSlotMoustache], nullptr);  // the mother has none
}

TEST_F(ChildTest, BadGeneTablesStopTheChild) {
  // The sons' list stops after three genes where the other tests give eight; the daughters' list
  // has the full length but ends in a 2, which names neither parent.
  genes = testing::SmallGenes({0, 1, 0}, {0, 1, 1, 1, 0, 1, 1, 2});
  const LevelGenerator gen(res, genes);
  EXPECT_THROW(gen.Child(father, mother, Person::Gender::Male), std::out_of_range);    // too few genes
  EXPECT_THROW(gen.Child(father, mother, Person::Gender::Female), std::out_of_range);  // a gene of 2
  genes = testing::SmallGenes({0, 0, 0, 0, 0, 0, 0, 0}, {});
  // Slots run from 0 to 11, so 12 is the first number past the end. The sons' genes are valid
  // here, which leaves the slot as the only cause of the throw.
  genes.faceAssetsIndexes[0].indexes = {12};
  EXPECT_THROW(gen.Child(father, mother, Person::Gender::Male), std::out_of_range);    // slot outside 0..11
  EXPECT_THROW(gen.Child(father, mother, Person::Gender::Female), std::out_of_range);  // no daughter genes
}

}  // namespace
}  // namespace faces
