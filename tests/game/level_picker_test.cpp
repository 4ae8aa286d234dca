// The developer panel's level picker, pressed through its buttons: a pick
// plays on screen and the stored position stays where the player left it.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "faces/family/family_registration.h"
#include "game/dev/developer_panel.h"
#include "game_fixture.h"

using engine::Prefs;

namespace {

struct PickCase {
  const char* type;
  std::vector<std::string> ids;  // that type's templates, in the order PLAY goes through them
};

// The small list of test levels, plus a few real templates of each picked type.
LevelCatalogue WithTemplates(const std::vector<std::string>& ids) {
  LevelCatalogue c = GameFixture::Catalogue({1, 3, 1, 2, 1, 1, 1, 1, 1, 1});
  for (const std::string& id : ids) {
    const auto file = std::filesystem::path(PARENTS_CONTENT_DIR) / "levels/templates" / (id + ".json");
    c.templates[id] = nlohmann::json::parse(std::ifstream(file));
  }
  return c;
}

class LevelPickerTest : public GameFixture, public ::testing::WithParamInterface<PickCase> {
 protected:
  void SetUp() override {
    faces::RegisterFamilyLevels();
    LevelCatalogue::Install(WithTemplates({"family_001", "family_002", "emoji_mix_001", "tap_01", "tap_02"}));
    Prefs::SetInt("multi_level", 4);
    Prefs::SetInt("show_level", 4);
    LoadGame();
  }

  // A new frame's input, as the platform starts each frame.
  engine::Input& Input() {
    world->input().BeginFrame();
    return world->input();
  }
  void PressF1() {
    Input().KeyPress(engine::Key::F1);
    Frames(1);
    Input().KeyRelease(engine::Key::F1);
    Frames(1);
  }
  // A finger down and up on the button's middle, as a player taps it.
  void Tap(engine::ui::Button& button) {
    const auto corners = button.gameObject().RequireComponent<engine::ui::RectTransform>().GetScreenCorners();
    const glm::vec2 middle = (corners[0] + corners[2]) * 0.5f;
    Input().PointerPress(middle);
    Frames(1);
    Input().PointerRelease(middle);
    Frames(1);
  }
  // The row's buttons: "<", the middle PLAY, ">".
  std::vector<engine::ui::Button*> Row(const char* name) {
    std::vector<engine::ui::Button*> buttons;
    engine::GameObject* row = world->Find(name);
    if (!row) return buttons;
    for (engine::Transform* child : row->transform().children())
      buttons.push_back(child->gameObject().GetComponent<engine::ui::Button>());
    return buttons;
  }
  DeveloperPanel& panel() { return *DeveloperPanel::instance.get(); }
  std::string Playing() { return gm().currentLevel ? gm().currentLevel->name() : ""; }
};

TEST_P(LevelPickerTest, PlayGoesThroughTheTypesTemplatesAndLeavesTheStoredPositionAlone) {
  const PickCase& pick = GetParam();
  for (std::size_t round = 0; round <= pick.ids.size(); ++round) {
    PressF1();
    ASSERT_TRUE(panel().open());
    const std::vector<engine::ui::Button*> row = Row("TypePicker");
    ASSERT_EQ(row.size(), 3u);
    for (int step = 0; step < 10 && panel().picker.SelectedType() != pick.type; ++step) Tap(*row[2]);
    ASSERT_EQ(panel().picker.SelectedType(), pick.type);
    Tap(*row[1]);
    Frames(2);

    // After the last template the type starts again from its first.
    EXPECT_EQ(Playing(), pick.ids[round % pick.ids.size()]) << "press " << round + 1;
    EXPECT_TRUE(gm().testLevel);
    EXPECT_TRUE(gm().currentLevel->activeInHierarchy());
    EXPECT_EQ(gm().multiLevelsGO.size(), 1u);
    EXPECT_FALSE(panel().open());
    EXPECT_EQ(Prefs::GetInt("multi_level"), 4);
    EXPECT_EQ(Prefs::GetInt("show_level"), 4);
  }
}

INSTANTIATE_TEST_SUITE_P(Types, LevelPickerTest,
                         ::testing::Values(PickCase{"family", {"family_001", "family_002"}},
                                           PickCase{"emoji_mix", {"emoji_mix_001"}},
                                           PickCase{"tap", {"tap_01", "tap_02"}}),
                         [](const auto& c) { return std::string(c.param.type); });

// A template by id, backwards from the first; winning it moves nothing, and the
// next load is the stored row again.
TEST_F(LevelPickerTest, ATemplatePlaysByIdAndItsWinLeavesTheStoredRowToComeBack) {
  PressF1();
  const std::vector<engine::ui::Button*> row = Row("TemplatePicker");
  ASSERT_EQ(row.size(), 3u);
  for (int step = 0; step < 10 && panel().picker.SelectedTemplate() != "tap_02"; ++step) Tap(*row[0]);
  ASSERT_EQ(panel().picker.SelectedTemplate(), "tap_02");
  Tap(*row[1]);
  Frames(2);
  EXPECT_EQ(Playing(), "tap_02");
  EXPECT_EQ(Prefs::GetInt("multi_level"), 4);

  // Won, it is over, but the player's position and level number stay put.
  gm().Win();
  EXPECT_TRUE(gm().End);
  EXPECT_EQ(Prefs::GetInt("multi_level"), 4);
  EXPECT_EQ(Prefs::GetInt("show_level"), 4);

  gm().LoadAgainLevel();
  Frames(2);
  EXPECT_FALSE(gm().testLevel);
  EXPECT_EQ(gm().level, 4);
  EXPECT_EQ(Playing(), "test");
}

}  // namespace
