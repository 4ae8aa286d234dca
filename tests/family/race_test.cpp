// Fantasy-race overlays on faces and on the children of two parents.
#include <gtest/gtest.h>

#include "tests/family/family_fixture.h"

namespace family_test {
namespace {

using faces::Face;
using Races = faces::RacesData::Races;

class RaceTest : public FamilyWorld {
 protected:
  // A missing container counts as zero, so a face that never had a race and one that lost its
  // races give the same answer.
  int Overlays(Face& face) {
    engine::Transform* container = face.transform().Find(Face::kRacesName);
    return container ? container->childCount() : 0;
  }
};

// The lists are joined without removing duplicates. m1 is connected first and gives Vampire, then
// w1 adds Elf and Vampire, which makes three entries and three overlays. Swapping the two drags
// would change the expected order.
TEST_F(RaceTest, ChildShowsEveryRaceOfBothParentsInConnectionOrder) {
  Load(TwoRowLevel());
  FaceNamed("m1").UpdateRaceAnswer({Races::Vampire});
  FaceNamed("w1").UpdateRaceAnswer({Races::Elf, Races::Vampire});
  Face& slot = FaceNamed("slot");
  slot.InstantiateRace(Races::Fairy);  // whatever the slot showed before goes
  Drag("m1", "slot");
  Drag("w1", "slot");
  EXPECT_EQ(slot.Race, (std::vector<Races>{Races::Vampire, Races::Elf, Races::Vampire}));
  EXPECT_EQ(Overlays(slot), 3);
}

TEST_F(RaceTest, AnEmptiedSlotDropsItsOverlays) {
  Load(ThreeRowLevel());
  FaceNamed("m1").UpdateRaceAnswer({Races::Vampire});
  FaceNamed("w1").UpdateRaceAnswer({Races::Elf});
  Drag("m1", "mid");
  Drag("w1", "mid");
  Face& mid = FaceNamed("mid");
  // Stops the test here if the child never appeared; otherwise the zero at the end would prove
  // nothing.
  ASSERT_EQ(Overlays(mid), 2);
  // Lift m1's line halfway to the slot and let it go over nothing.
  Press((At("m1") + At("mid")) * 0.5f);
  // The press above lands at (-1.85, 1.95), on the line and between the two cards. The release is
  // at y 4.6, above the top row at 3.1, so no face is there to take the line.
  Release(At("m1") + glm::vec3(0, 1.5f, 0));
  ASSERT_TRUE(mid.PersonIsNull());
  EXPECT_EQ(Overlays(mid), 0);
  EXPECT_TRUE(mid.Race.empty());
}

TEST_F(RaceTest, RandomRaceLeavesOneOverlay) {
  Load(TwoRowLevel());
  Face& face = FaceNamed("m2");
  face.UpdateRaceAnswer({Races::Wizard, Races::Zombie});
  ASSERT_EQ(Overlays(face), 2);
  // Elf is the only race passed, so the outcome is known. The two earlier races must be replaced,
  // not added to.
  face.RandomRace(Races::Elf);
  EXPECT_EQ(face.Race, std::vector<Races>{Races::Elf});
  EXPECT_EQ(Overlays(face), 1);
  // Elf ears are painted in the wearer's skin.
  const auto& overlay = face.transform().Find(Face::kRacesName)->GetChild(0)->gameObject();
  const auto& elf = StandInCatalogue()->resources.races.GetRaceTemplate(Races::Elf);
  EXPECT_EQ(overlay.RequireComponent<engine::SpriteRenderer>().sprite,
            elf.SpriteFor(level->GetComponent<faces::FamilyLevelGenerator>()->SkinOf(face.current_person)));

  // None does not clear the face: one race and one overlay are still there afterwards.
  face.InstantiateRace(Races::None);
  EXPECT_EQ(face.Race.size(), 1u);
  EXPECT_EQ(Overlays(face), 1);
}

// The face's own renderer and its part renderers take turns. An empty slot shows the first and has
// no sprites in its parts, while a face with a person switches the first off and fills the parts.
TEST_F(RaceTest, EmptyFaceStartsWithTheMysterySpriteAndUntouchedParts) {
  Load(TwoRowLevel());
  Face& slot = FaceNamed("slot");
  EXPECT_TRUE(slot.PersonIsNull());
  EXPECT_TRUE(slot.spriteRenderer->enabled());
  for (engine::GameObject* part : slot.faceParts)
    EXPECT_EQ(part->RequireComponent<engine::SpriteRenderer>().sprite, nullptr);
  Face& parent = FaceNamed("m1");
  EXPECT_FALSE(parent.spriteRenderer->enabled());
  // Part i shows body part i of the person, so both arrays must keep the same slot order.
  for (int i = 0; i < faces::Person::kSlotCount; ++i)
    EXPECT_EQ(parent.faceParts[static_cast<std::size_t>(i)]->RequireComponent<engine::SpriteRenderer>().sprite,
              parent.current_person.bodyParts[static_cast<std::size_t>(i)]);
}

}  // namespace
}  // namespace family_test
