// The bot meets a dialog that opens while its finger is down on a level: the
// bonus offer comes up on top of a path level the bot is walking. It must
// answer the dialog and still walk the path to the end.
#include <gtest/gtest.h>

#include "engine/content/content_error.h"
#include "engine/store/prefs.h"
#include "game/autoplay/autoplay_bot.h"
#include "minigames/paths/paths_registration.h"
#include "tests/game/game_fixture.h"
#include "ui/framework/window_manager.h"
#include "ui/popups/bonus_level_popup.h"

namespace {

struct AutoplayUnderADialog : GameFixture {
  AutoplayUnderADialog() {
    minigames::RegisterPathLevels();
    LevelCatalogue c = Catalogue({});
    c.templates["path_01"] =
        engine::LoadJsonFile(std::filesystem::path(PARENTS_CONTENT_DIR) / "levels/templates/path_01.json");
    MultiLevel path;
    path.ids = {"path_01"};
    path.levels = {c.TemplateFor("path_01")};
    for (MultiLevelsData& variant : c.variants) variant.MultiLevels = {path, path};
    LevelCatalogue::Install(std::move(c));
    bot = world->CreateObject("AutoplayBot")->AddComponent<AutoplayBot>();
    bot->levelsToPlay = 1;
    bot->loseRate = 0;
    bot->bonusAcceptRate = 0;
    bot->stuckAfterSeconds = 30;
  }

  // One frame as the game loop runs it: the bot's finger lands first.
  void Frame() {
    world->input().BeginFrame();
    bot->FeedInput(world->input());
    world->Frame(1.0 / 60.0);
  }
  bool Won() const { return engine::Prefs::GetInt("show_level") == 1; }

  AutoplayBot* bot = nullptr;
};

TEST_F(AutoplayUnderADialog, TheHeldPathIsWalkedToTheEndAfterTheDialogCloses) {
  LoadGame();
  int frame = 0;
  while (!world->input().GetMouseButton() && frame++ < 120) Frame();
  ASSERT_TRUE(world->input().GetMouseButton()) << "the bot walks the follower";
  for (int i = 0; i < 10; ++i) Frame();
  PopupManager::Instance()->AddPopupToQueue(BonusLevelPopup::instance.get());
  // Won, or given up as stuck.
  for (frame = 0; frame < 60 * 60 && !Won() && !bot->summary().complete; ++frame) Frame();
  EXPECT_EQ(bot->summary().stuck, 0);
  EXPECT_TRUE(Won());
  EXPECT_FALSE(PopupManager::Instance()->currentPopup) << "the offer was answered";
}

}  // namespace
