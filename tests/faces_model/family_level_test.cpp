/*
 * Saves a generated family level as JSON, reads it back through the same catalogue and compares
 * the two face by face. Sprites travel as text and are resolved to catalogue objects on reading,
 * so persons can be compared directly. A sprite the catalogue lacks must be refused in both
 * directions.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "engine/content/content_error.h"
#include "faces/model/family_level.h"
#include "tests/faces_model/layouts.h"
#include "tools/levelmaker/level_maker.h"

namespace faces {
namespace {

namespace fs = std::filesystem;

class FamilyLevelFile : public ::testing::Test {
 protected:
  StandInSprites standIns;
  // Member order matters: the catalogue loads through standIns, and the level below is made from
  // the catalogue.
  FaceCatalogue catalogue = FaceCatalogue::Load(PARENTS_CONTENT_DIR, standIns);
  FamilyLevel level = levelmaker::GenerateLevel(levelmaker::LayoutFromJson(testing::ThreeRowLayout()), catalogue, 8);
  // The process id keeps test processes running at the same time from sharing one file.
  fs::path file = fs::temp_directory_path() / fmt::format("family_level_{}.json", ::getpid());

  // Removing a file that does not exist is no error, so tests that never write one are fine too.
  void TearDown() override { fs::remove(file); }
};

TEST_F(FamilyLevelFile, ReadingBackGivesTheCatalogueSpritesThemselves) {
  WriteFamilyLevel(file, level, catalogue);
  const FamilyLevel back = ReadFamilyLevel(file, catalogue);
  ASSERT_EQ(back.faces.size(), level.faces.size());
  for (std::size_t i = 0; i < level.faces.size(); ++i) {
    const LevelFace& a = level.faces[i];
    const LevelFace& b = back.faces[i];
    EXPECT_EQ(b.id, a.id);
    EXPECT_EQ(b.role, a.role);
    EXPECT_EQ(b.layer, a.layer);
    // Positions pass through decimal text, so a small tolerance is allowed.
    EXPECT_NEAR(b.position.x, a.position.x, 1e-4);
    EXPECT_NEAR(b.position.y, a.position.y, 1e-4);
    EXPECT_EQ(b.person, a.person) << a.id;  // same sprite objects, same gender
    EXPECT_EQ(b.expected, a.expected) << a.id;
    EXPECT_EQ(b.races, a.races);
    EXPECT_EQ(b.final, a.final);
    EXPECT_EQ(b.father, a.father);
    EXPECT_EQ(b.mother, a.mother);
    EXPECT_EQ(b.rightParents, a.rightParents);
  }
  EXPECT_EQ(back.seed, 8u);
  // The answer is shown from the start, while the final slot waits for its parents.
  EXPECT_FALSE(back.Answer().person.IsNull());
  EXPECT_TRUE(back.FinalSlot().person.IsNull());
}

TEST_F(FamilyLevelFile, ASpriteOutsideTheCatalogueIsNamed) {
  nlohmann::json json = FamilyLevelToJson(level, catalogue);
  // The indexes 1 and 3 must reappear in the error's field path.
  json["faces"][1]["person"]["slots"][3] = "nose_7.svg@skin.Pink";
  try {
    FamilyLevelFromJson(json, catalogue, "broken.level.json");
    FAIL() << "read a sprite the catalogue does not have";
  } catch (const engine::ContentError& e) {
    EXPECT_EQ(e.file(), "broken.level.json");
    EXPECT_EQ(e.field(), "faces[1].person.slots[3]");
  }
  // A new sprite object has no catalogue entry, so there is nothing to write for it.
  level.faces[0].person.bodyParts[0] = std::make_shared<engine::Sprite>();
  EXPECT_THROW(FamilyLevelToJson(level, catalogue), std::invalid_argument);
}

}  // namespace
}  // namespace faces
