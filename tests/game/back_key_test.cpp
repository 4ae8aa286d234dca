// The back key and Escape on every screen, through the window backend's own
// event path: SDL key events pushed onto SDL's queue, read by SdlBackend.
#include <gtest/gtest.h>

#include <functional>

#include "backend/sdl/sdl_backend.h"
#include "engine/ui/button.h"
#include "game/dev/developer_panel.h"
#include "game/managers/ads_manager.h"
#include "game/scenes/saga_map_scene.h"
#include "game_fixture.h"
#include "meta/island/meta_core_assembly.h"
#include "meta/island/meta_core_ui.h"
#include "ui/framework/ui_window.h"
#include "ui/popups/quit_popup.h"
#include "ui/popups/settings_popup.h"
#include "ui/popups/test_screen_overlay.h"

namespace {

// Puts the fixture's world behind a real SdlBackend: a test pushes keys as SDL events and asks
// Where() what they led to. The constructor registers the real saga map and meta core scenes over
// the fixture's empty ones.
struct BackKeyGame : GameFixture {
  explicit BackKeyGame(const std::function<void(platform::PlatformOptions&)>& tweak = {})
      : GameFixture({1, 3, 1, 2, 1, 1, 1, 1, 1, 1}, tweak) {
    world->RegisterScene(Scenes::kSagaMap, BuildSagaMapScene);
    // The builder's result is kept in island, because Where() needs it to tell the filler from the
    // chooser.
    world->RegisterScene(Scenes::kMetaCore, [this] { island = island::BuildMetaCore(IslandSetup()); });
    started = backend.Start(*world);
    // Starting a window can leave events of its own in SDL's queue. They are dropped here, so the
    // first pump does not mix them with the keys a test pushes.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  // This body runs before the fixture's destructor resets the world, so the backend still has a
  // live world to shut down against.
  ~BackKeyGame() override { backend.Shutdown(*world); }

  static island::MetaCoreSetup IslandSetup() {
    island::MetaCoreSetup setup;
    setup.catalogue = island::LoadIslandCatalogue(art::ContentDir() / "islands" / "islands.json");
    setup.withSea = false;  // blank sprites: the screens are what matter here
    return setup;
  }

  // One frame the way the game loop runs it.
  void KeyFrames(int n) {
    for (int i = 0; i < n; ++i) {
      // BeginFrame() opens the input frame before the events are pumped, so a key read by
      // PumpEvents() belongs to the frame that world->Frame() then runs. A false return is only
      // noted in quitBySdl, and the frame still runs.
      world->input().BeginFrame();
      if (!backend.PumpEvents(*world)) quitBySdl = true;
      world->Frame(1.0 / 60.0);
    }
  }
  // Key down and key up land on separate frames, as a real press would. One press takes four
  // frames in all, which matters to the cases that race a countdown.
  void PressKey(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    // The back key carries its scancode as well as its keycode. Escape goes by keycode alone, with
    // the scancode left at zero.
    if (key == SDLK_AC_BACK) e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    SDL_PushEvent(&e);
    KeyFrames(1);
    e.type = SDL_KEYUP;
    SDL_PushEvent(&e);
    KeyFrames(3);  // a queued popup shows on the next tick, a scene load at the frame's end
  }

  // What the player sees on top, by name.
  std::string Where() {
    // The checks run from the topmost layer down and the first hit wins, so a popup over the level
    // reads as the popup. The overlay object may exist while hidden, hence the extra shown() test.
    if (auto* overlay = world->FindObjectOfType<TestScreenOverlay>(); overlay && overlay->shown()) return "test screen";
    if (DeveloperPanel::instance.get() && DeveloperPanel::instance->open()) return "panel";
    if (PopupManager* popups = PopupManager::Instance(); popups && popups->currentPopup)
      return popups->currentPopup->gameObject().name();
    const std::string& scene = world->activeSceneName();
    if (scene == Scenes::kMetaCore) {
      if (island.ui.filler && island.ui.filler->activeSelf()) return "MetaCore/Filler";
      if (island.ui.chooser && island.ui.chooser->activeSelf()) return "MetaCore/Chooser";
      // Neither part is active. The odd name makes a failed comparison say so.
      return "MetaCore/?";
    }
    // Without a current screen the bare scene name is returned, which is also how the map reads:
    // "SagaMap".
    if (scene == Scenes::kParents && WindowManager::instance.get() && WindowManager::instance.get()->currentScreen)
      return scene + "/" + WindowManager::instance.get()->currentScreen->gameObject().name();
    return scene;
  }

  // Built by a lambda called on the spot, before the constructor body starts it. With vsync off
  // the frames do not wait for a display, and simulated time comes only from the fixed step.
  engine::SdlBackend backend{[] {
    engine::SdlBackendOptions o;
    o.softwareRenderer = true;
    o.vsync = false;
    return o;
  }()};
  bool started = false;
  bool quitBySdl = false;
  island::MetaCoreScene island;
};

// One key press from one screen. The test checks before ahead of the press, so a case whose open
// step did not bring up its screen stops there and cannot pass by accident.
struct BackCase {
  const char* name;
  std::function<void(BackKeyGame&)> open;  // brings the screen up
  std::string before;
  SDL_Keycode key;
  std::string after;
};

void InGame(BackKeyGame& g) {
  g.world->LoadSceneNow(Scenes::kParents);
  g.KeyFrames(2);
}

// The level is entered first, so the in-game screen lies under the popup and is what shows once
// back closes it.
void Queue(BackKeyGame& g, UiPopup* popup) {
  InGame(g);
  PopupManager::Instance()->AddPopupToQueue(popup);
  g.KeyFrames(2);
}

// Level, fail and victory screens ask through the quit popup. Popups, the panel and the privacy
// screen close. The map and the chooser return to the level, the filler steps to the chooser, and
// a running advert stays.
const BackCase kCases[] = {
    {"GameplayAsksBeforeQuitting", InGame, "Parents/InGameScreen", SDLK_AC_BACK, "QuitPopup"},
    {"EscapeDoesTheSame", InGame, "Parents/InGameScreen", SDLK_ESCAPE, "QuitPopup"},
    {"BackAgainIsNo",
     [](BackKeyGame& g) {
       InGame(g);
       QuitPopup::instance->Ask();
       g.KeyFrames(2);
     },
     "QuitPopup", SDLK_AC_BACK, "Parents/InGameScreen"},
    {"FailScreenAsksToo",
     [](BackKeyGame& g) {
       InGame(g);
       g.gm().Lose();
       g.KeyFrames(120);
     },
     "Parents/FailedScreen", SDLK_ESCAPE, "QuitPopup"},
    {"VictoryScreenAsksToo",
     [](BackKeyGame& g) {
       InGame(g);
       g.gm().Win();
       // 120 frames are two seconds. The victory screen comes up only about a second and a half
       // after Win(), so a shorter wait would still find the in-game screen.
       g.KeyFrames(120);
     },
     "Parents/VictoryScreen", SDLK_AC_BACK, "QuitPopup"},
    {"SettingsClose", [](BackKeyGame& g) { Queue(g, SettingsPopup::instance.get()); }, "SettingsPopup", SDLK_AC_BACK,
     "Parents/InGameScreen"},
    {"DeveloperPanelCloses",
     [](BackKeyGame& g) {
       InGame(g);
       DeveloperPanel::instance->Toggle();
     },
     "panel", SDLK_ESCAPE, "Parents/InGameScreen"},
    {"ARunningAdvertKeepsPlaying",
     [](BackKeyGame& g) {
       InGame(g);
       AdsManager::Instance()->ShowRewardedVideo("Skip_RV", [](const platform::RewardPlacement&) {});
       // One frame here and four in PressKey() make about 0.08 s, well inside the 0.2 s countdown,
       // so the advert is still running at the second check.
       g.KeyFrames(1);
     },
     "test screen", SDLK_AC_BACK, "test screen"},
    {"ThePrivacyScreenCloses",
     [](BackKeyGame& g) {
       InGame(g);
       SettingsPopup::instance.get()->PrivacySettingsClick();
       g.KeyFrames(1);
     },
     "test screen", SDLK_ESCAPE, "Parents/InGameScreen"},
    {"TheMapGoesBackToTheLevel",
     [](BackKeyGame& g) {
       g.world->LoadSceneNow(Scenes::kSagaMap);
       g.KeyFrames(2);
     },
     "SagaMap", SDLK_AC_BACK, "Parents/InGameScreen"},
    {"TheFillerGoesToTheChooser",
     [](BackKeyGame& g) {
       g.world->LoadSceneNow(Scenes::kMetaCore);
       g.KeyFrames(2);
     },
     "MetaCore/Filler", SDLK_AC_BACK, "MetaCore/Chooser"},
    {"TheChooserGoesBackToTheGame",
     [](BackKeyGame& g) {
       g.world->LoadSceneNow(Scenes::kMetaCore);
       g.KeyFrames(2);
       // The scene opens on the filler, so one press is spent reaching the chooser. The press
       // under test is the second one.
       g.PressKey(SDLK_ESCAPE);
     },
     "MetaCore/Chooser", SDLK_ESCAPE, "Parents/InGameScreen"},
};

struct BackKeyTable : BackKeyGame, ::testing::WithParamInterface<BackCase> {};

TEST_P(BackKeyTable, StepsBackOneScreen) {
  ASSERT_TRUE(started);
  const BackCase& c = GetParam();
  c.open(*this);
  ASSERT_EQ(Where(), c.before);
  PressKey(c.key);
  EXPECT_EQ(Where(), c.after);
  // Holds for each case, also those that end on the quit popup: asking is not quitting.
  EXPECT_FALSE(world->application().quitRequested);
  EXPECT_FALSE(quitBySdl);
}

INSTANTIATE_TEST_SUITE_P(Screens, BackKeyTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BackCase>& c) { return std::string(c.param.name); });

// Back only brings up the question; quitRequested is set by the Yes button. Its onClick is invoked
// directly, so the test does not depend on where the button is laid out.
TEST_F(BackKeyGame, OnlyYesQuits) {
  ASSERT_TRUE(started);
  InGame(*this);
  PressKey(SDLK_AC_BACK);
  ASSERT_EQ(Where(), "QuitPopup");
  engine::GameObject* yes = world->Find("YesButton");
  ASSERT_NE(yes, nullptr);
  yes->GetComponent<engine::ui::Button>()->onClick.Invoke();
  EXPECT_TRUE(world->application().quitRequested);
}

// Nobody closes the adverts here but the back key.
struct BackKeyAdvert : BackKeyGame {
  // The tweak runs after the fixture has set its defaults, so it overrides autoClose and leaves
  // the 0.2 s countdown as it was.
  BackKeyAdvert() : BackKeyGame([](platform::PlatformOptions& o) { o.autoClose = false; }) {}
};

TEST_F(BackKeyAdvert, ClosesOnceItsCountdownIsOver) {
  ASSERT_TRUE(started);
  InGame(*this);
  bool paid = false;
  AdsManager::Instance()->ShowRewardedVideo("Skip_RV", [&paid](const platform::RewardPlacement&) { paid = true; });
  KeyFrames(1);
  // Five frames have passed by the next check, about 0.08 s of the 0.2 s. The 30 frames after it
  // add half a second, so the second press finds the countdown over.
  PressKey(SDLK_AC_BACK);
  ASSERT_EQ(Where(), "test screen");  // still running: back only shows the countdown
  KeyFrames(30);                      // past its 0.2 s
  PressKey(SDLK_AC_BACK);
  EXPECT_EQ(Where(), "Parents/InGameScreen");
  EXPECT_TRUE(paid);  // the reward was earned before back closed it
}

}  // namespace
