// The end of a family level as the rest of the game sees it, and the hint.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "engine/store/prefs.h"
#include "faces/family/family_look.h"
#include "tests/family/family_fixture.h"

namespace family_test {
namespace {

using faces::FamilyManager;

class FamilyManagerTest : public FamilyWorld {};

// A win stores the next index while that index is inside the list, otherwise 5. With three levels,
// 1 becomes 2, but 2 would become 3, which is past the end, so 5 is stored. A stored 7 is already
// outside the list and also gives 5. Failing leaves the value alone.
TEST_F(FamilyManagerTest, WinStoresTheNextFamilyLevelAndWrapsToFiveAfterTheLast) {
  struct Case {
    int stored, levelCount, afterWin;
  };
  const Case cases[] = {{0, 3, 1}, {1, 3, 2}, {2, 3, 5}, {7, 3, 5}, {0, 1, 5}};
  Load(TwoRowLevel());
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stored " << c.stored << " of " << c.levelCount);
    // The same object fills the whole list, since the cases differ only in how many levels there
    // are.
    Manager().levels.assign(static_cast<std::size_t>(c.levelCount), level);
    engine::Prefs::SetInt(FamilyManager::kFamilyLevelKey, c.stored);
    Manager().Win();
    EXPECT_EQ(engine::Prefs::GetInt(FamilyManager::kFamilyLevelKey), c.afterWin);
    // Win has just changed the key, so it is put back before Fail is checked against it.
    engine::Prefs::SetInt(FamilyManager::kFamilyLevelKey, c.stored);
    Manager().Fail();
    EXPECT_EQ(engine::Prefs::GetInt(FamilyManager::kFamilyLevelKey), c.stored);
  }
}

TEST_F(FamilyManagerTest, ResultRepaintsTheEqualsSignAndStampsOverTheFinalSlot) {
  Load(TwoRowLevel());
  // The sprites hold a name and no picture; the checks below compare pointers.
  auto stand_in = [](const char* name) {
    auto s = std::make_shared<engine::Sprite>();
    s->name = name;
    return engine::SpritePtr(s);
  };
  Manager().win_equals = stand_in("win");
  Manager().wrong_equals = stand_in("wrong");
  ASSERT_NE(Manager().equals, nullptr);
  auto& sign = Manager().equals->RequireComponent<engine::SpriteRenderer>();
  // Moved before either result, so a stamp placed at the world origin would be noticed. The shift
  // equals one full view width, 20 * 1080 / 1920.
  level->transform().SetPosition({11.25f, 0, 0});  // the second sub-level of a row

  Manager().Fail();
  EXPECT_EQ(sign.sprite, Manager().wrong_equals);
  Manager().Win();
  EXPECT_EQ(sign.sprite, Manager().win_equals);
  engine::Transform* stamp = level->transform().Find("WinStamp");
  ASSERT_NE(stamp, nullptr);
  EXPECT_EQ(stamp->position(), level->transform().position());
  // On the final slot card's lower right rim, whatever the level's position:
  // the child's face in the middle stays in view.
  const glm::vec3 at = stamp->GetChild(0)->position();
  // World radius of the card, with the scale of its parents included. The stamp's centre must lie
  // between 0.9 and 1.3 of it from the card's centre.
  const float radius = FaceNamed("slot").transform().lossyScale().x * faces::look::kCardDiameter / 2;
  EXPECT_GT(at.x, At("slot").x);
  EXPECT_LT(at.y, At("slot").y);
  EXPECT_GT(glm::distance(at, At("slot")), 0.9f * radius);
  EXPECT_LT(glm::distance(at, At("slot")), 1.3f * radius);
}

TEST_F(FamilyManagerTest, FirstPressHidesTheTutorialHint) {
  Load(TwoRowLevel());
  ASSERT_NE(Manager().tutorial, nullptr);
  Manager().tutorial->SetActive(true);
  Frame();
  EXPECT_TRUE(Manager().TutorialOn);
  // Inside the view, which reaches down to -10, but far below the lowest faces at -1.9. The press
  // touches no face and still has to hide the hint.
  Press({0, -9, 0});
  EXPECT_FALSE(Manager().tutorial->activeSelf());
  EXPECT_FALSE(Manager().TutorialOn);
  Release({0, -9, 0});
}

}  // namespace
}  // namespace family_test
