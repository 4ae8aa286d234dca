/*
 * Drives the popups as a player does, by tapping elements found by name, and checks the effect on
 * the popup manager, the ads path, the haptics log and the stored settings. A test builds a
 * PopupsWorld, typically opens a popup, lets it settle for some frames and then taps. A popup
 * closed by a button goes in two stages: the manager drops it as current at once, and its object
 * turns inactive only some frames later. Popup instances, installed services and the audio system
 * are shared by the process, so one world must end before the next is built.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "game/managers/settings_switches.h"
#include "popups_fixture.h"
#include "ui/popups/settings_manager.h"

#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

using popup_test::PopupsWorld;
namespace ui = engine::ui;

// Searches inactive children too and returns the first with that name. A missing name records a
// failure without ending the test, and the popup's own rect comes back so that the caller still
// has a valid reference.
ui::RectTransform& Child(const UiPopup& popup, const std::string& name) {
  for (auto* rect : popup.gameObject().GetComponentsInChildren<ui::RectTransform>(true))
    if (rect->gameObject().name() == name) return *rect;
  ADD_FAILURE() << "no element " << name;
  return *popup.GetComponent<ui::RectTransform>();
}

// A popup on its way out is still active, so the hide flag is needed to count it as gone.
bool Shown(const UiPopup& popup) { return popup.gameObject().activeInHierarchy() && !popup.hide; }

TEST(PopupInstances, TheFirstPopupKeepsItsInstanceUntilItIsDestroyed) {
  PopupsWorld w;
  EXPECT_EQ(SettingsPopup::instance.get(), w.settings);
  EXPECT_EQ(RatePopup::instance.get(), w.rate);
  EXPECT_EQ(RewardedVideoPopup::instance.get(), w.rewarded);
  EXPECT_EQ(InterstitialPopup::instance.get(), w.interstitial);
  EXPECT_EQ(AlertPopup::instance.get(), w.alert);
  EXPECT_EQ(BonusLevelPopup::instance.get(), w.bonus);
  EXPECT_EQ(w.manager->popups.size(), 6u);
  // The instances are set although no popup has been opened yet, so callers can reach a popup
  // while it is still inactive.
  for (UiPopup* p : w.manager->popups) EXPECT_FALSE(p->gameObject().activeSelf()) << p->gameObject().name();

  BuildSettingsPopup(w.Canvas("Other", 40));  // wakes at once, as a copy in a later scene would
  w.Idle(1);
  EXPECT_EQ(SettingsPopup::instance.get(), w.settings);
  // The later copy neither replaces the first while it lives nor takes over after it: the instance
  // becomes null.
  w.world.DestroyImmediate(&w.settings->gameObject());
  EXPECT_EQ(SettingsPopup::instance.get(), nullptr);
}

struct SettingsTest : testing::Test {
  PopupsWorld w;
  ui::RectTransform& Switch() { return Child(*w.settings, "VibrationSwitch"); }
  // The switch is drawn by two objects, one for each state, and exactly one may be active.
  void ExpectLook(bool on) {
    EXPECT_EQ(w.settings->vibrationOn->activeSelf(), on);
    EXPECT_EQ(w.settings->vibrationOff->activeSelf(), !on);
  }
};

// Light taps add up over the whole test: opening makes 1, switching off leaves it at 1, switching
// on makes 2.
TEST_F(SettingsTest, TheSwitchFlipsHapticsAndOnlySwitchingOnTicks) {
  w.world.CreateObject("Settings")->AddComponent<SettingsManager>()->OpenSettingsPopup();
  w.Idle(40);
  ASSERT_TRUE(Shown(*w.settings));
  ExpectLook(true);
  EXPECT_EQ(w.LightTaps(), 1);  // opening with haptics on

  w.TapCentreOf(Switch());
  EXPECT_FALSE(w.vibration->useVibration);
  ExpectLook(false);
  EXPECT_EQ(w.LightTaps(), 1);

  w.Idle(6);  // past the light tap's cool-down
  w.TapCentreOf(Switch());
  EXPECT_TRUE(w.vibration->useVibration);
  ExpectLook(true);
  EXPECT_EQ(w.LightTaps(), 2);
  EXPECT_TRUE(Shown(*w.settings));  // the switch does not close the popup
}

TEST_F(SettingsTest, ReopeningShowsTheStoredStateAndThePrivacyButtonOpensThePrivacyScreenAndCloses) {
  // The flag changes after the popup was built but before it opens, so the look has to be
  // refreshed on opening.
  w.vibration->useVibration = false;
  w.Open(*w.settings);
  ExpectLook(false);
  EXPECT_EQ(w.LightTaps(), 0);

  w.TapCentreOf(Child(*w.settings, "Button Privacy"));
  EXPECT_NE(w.sdk().PrivacyScreen(), nullptr);
  EXPECT_EQ(w.manager->currentPopup, nullptr);
  w.Idle(10);
  EXPECT_FALSE(w.settings->gameObject().activeSelf());
}

// Two launches on one progress file: what the player switched off stays off.
struct SettingsAcrossLaunches : testing::Test {
  SettingsAcrossLaunches() {
    // A folder left by an earlier run would be read as the player's saved settings.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  // The worlds are locals of the test body and have let go of their stores by now, so the folder
  // can be removed. The mute flag belongs to the process and would carry over into later tests.
  ~SettingsAcrossLaunches() override {
    engine::AudioSystem::Shared().SetMuted(false);
    std::filesystem::remove_all(dir);
  }
  // Called as a constructor argument, so sound is reset before the new world reads its store.
  // Otherwise a mute left by the previous world could pass for one restored from the file.
  std::unique_ptr<engine::PersistentStore> Launch() {
    engine::AudioSystem::Shared().SetMuted(false);  // a new process starts with sound
    return engine::PersistentStore::Open(dir / "progress.db");
  }
  static void ExpectLooks(const SettingsPopup& s, bool vibration, bool sound) {
    EXPECT_EQ(s.vibrationOn->activeSelf(), vibration);
    EXPECT_EQ(s.vibrationOff->activeSelf(), !vibration);
    EXPECT_EQ(s.soundOn->activeSelf(), sound);
    EXPECT_EQ(s.soundOff->activeSelf(), !sound);
  }
  // One folder per test and process: ctest runs the cases side by side.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("parents_settings_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
       std::to_string(::getpid()));
};

// The inner scopes end each launch, and with it the store, before the next one opens the same
// file.
TEST_F(SettingsAcrossLaunches, BothSwitchesAreKept) {
  {
    PopupsWorld w(popup_test::QuickAds(), Launch());
    EXPECT_FALSE(engine::AudioSystem::Shared().muted());
    w.Open(*w.settings);
    ExpectLooks(*w.settings, true, true);
    w.TapCentreOf(Child(*w.settings, "VibrationSwitch"));
    w.TapCentreOf(Child(*w.settings, "SoundSwitch"));
    ExpectLooks(*w.settings, false, false);
    EXPECT_TRUE(engine::AudioSystem::Shared().muted());
  }
  {
    PopupsWorld w(popup_test::QuickAds(), Launch());
    // Both settings hold before the popup is opened: they are restored at start-up, not by the
    // settings screen.
    EXPECT_FALSE(w.vibration->useVibration);
    EXPECT_TRUE(engine::AudioSystem::Shared().muted());
    w.Open(*w.settings);
    ExpectLooks(*w.settings, false, false);
    EXPECT_EQ(w.LightTaps(), 0);
    // Only the sound goes back on, so the third launch also shows that the two settings are kept
    // apart.
    w.TapCentreOf(Child(*w.settings, "SoundSwitch"));
    ExpectLooks(*w.settings, false, true);
  }
  PopupsWorld w(popup_test::QuickAds(), Launch());
  EXPECT_FALSE(w.vibration->useVibration);
  EXPECT_FALSE(engine::AudioSystem::Shared().muted());
}

TEST_F(SettingsAcrossLaunches, AStoredValueOtherThanZeroOrOneReadsAsOnWithOneLine) {
  {
    std::unique_ptr<engine::PersistentStore> store = Launch();
    store->SetInt(settings::kVibrationKey, 7);
    store->SetInt(settings::kSoundKey, -1);
  }
  // The capture has to exist before the world, because the stored values are read while the world
  // is built.
  engine::LogCapture log;
  PopupsWorld w(popup_test::QuickAds(), Launch());
  EXPECT_TRUE(w.vibration->useVibration);
  EXPECT_FALSE(engine::AudioSystem::Shared().muted());
  // Asking for the manager again must not log a second line.
  Manager<VibrationManager>::Instance();
  EXPECT_EQ(log.Count("\"vibration_on\" is 7"), 1);
  EXPECT_EQ(log.Count("\"sound_on\" is -1"), 1);
  EXPECT_EQ(w.store->GetInt(settings::kVibrationKey), 7);  // nothing is overwritten behind the player's back
}

TEST(PopupClose, EveryCloseButtonClosesItsPopupAndTheNextQueuedOneFollows) {
  PopupsWorld w;
  // Both are queued before a frame runs: the first is shown, and the second waits until the first
  // is closed.
  w.manager->AddPopupToQueue(w.rate);
  w.manager->AddPopupToQueue(w.alert);
  w.Idle(40);
  ASSERT_TRUE(Shown(*w.rate));
  EXPECT_FALSE(w.alert->gameObject().activeSelf());
  w.TapCentreOf(Child(*w.rate, "Close"));
  w.Idle(40);
  EXPECT_FALSE(w.rate->gameObject().activeSelf());
  EXPECT_TRUE(Shown(*w.alert));
}

// The stand-in pays what it always pays, through the ads manager's own path:
// the reward waits for the video's close.
TEST(RewardedVideoPopupTest, SuccessPaysTheTestRewardAtTheVideosCloseAndFailPaysNothing) {
  for (const bool success : {true, false}) {
    SCOPED_TRACE(success ? "success" : "fail");
    PopupsWorld w;
    std::vector<platform::RewardPlacement> paid;
    w.ads->ShowRewardedVideo("Skip_RV", [&](const platform::RewardPlacement& p) { paid.push_back(p); });
    ASSERT_NE(w.sdk().CurrentAdvert(), nullptr);
    // The stand-in is for where no advert can be seen: leave the advert's view out.
    w.overlay->gameObject().SetActive(false);
    w.Open(*w.rewarded);
    w.TapCentreOf(Child(*w.rewarded, success ? "Button Success" : "Button Fail"));
    EXPECT_EQ(w.manager->currentPopup, nullptr);
    EXPECT_TRUE(paid.empty());
    w.sdk().CurrentAdvert()->Close();  // early: the SDK itself grants nothing
    w.Idle(2);
    if (success) {
      EXPECT_EQ(paid, (std::vector<platform::RewardPlacement>{{"TestPopup", "Coins", 100}}));
    } else {
      EXPECT_TRUE(paid.empty());
    }
  }
}

struct BonusCase {
  const char* name;
  double adFillRate;
  // False makes the test close the advert itself. Without an advert there is nothing to close, so
  // NoVideoAvailable keeps this true.
  bool watchToTheEnd;
  bool accepted;
};

struct BonusTest : testing::TestWithParam<BonusCase> {};

TEST_P(BonusTest, PlayClosesAtOnceAndOnlyAPaidVideoOpensTheBonusScene) {
  const BonusCase& c = GetParam();
  platform::PlatformOptions options = popup_test::QuickAds();
  options.adFillRate = c.adFillRate;
  options.autoClose = true;  // a watched advert closes itself when its countdown ends
  PopupsWorld w(options);
  int accepted = 0, bonusScenes = 0;
  BonusLevelPopup::onAccepted = [&] { ++accepted; };
  w.world.RegisterScene("Bonus", [&] { ++bonusScenes; });
  w.Open(*w.bonus);
  ASSERT_TRUE(Shown(*w.bonus));

  w.TapCentreOf(Child(*w.bonus, "Button Play"));
  EXPECT_EQ(w.manager->currentPopup, nullptr);  // the manager moves on at once
  EXPECT_EQ(w.sdk().CurrentAdvert() != nullptr, c.adFillRate > 0);
  if (!c.watchToTheEnd) {
    ASSERT_TRUE(w.sdk().CurrentAdvert()->Close());
  }
  // The manager has moved on, but the popup stays up for a second: after 54 frames (0.9 s) it is
  // not yet hiding, after 12 more (1.1 s) it is.
  EXPECT_TRUE(w.bonus->gameObject().activeSelf());
  EXPECT_FALSE(w.bonus->hide);
  w.Seconds(0.9);
  EXPECT_FALSE(w.bonus->hide);
  w.Seconds(0.2);
  EXPECT_TRUE(w.bonus->hide);  // a second after the close it fades out

  // This brings the total to 2.6 s since the tap, well past the 1 s countdown, so a watched advert
  // has closed itself and its outcome is known.
  w.Seconds(1.5);
  EXPECT_EQ(w.sdk().CurrentAdvert(), nullptr);
  w.Idle(2);
  EXPECT_EQ(accepted, c.accepted ? 1 : 0);
  EXPECT_EQ(bonusScenes, c.accepted ? 1 : 0);
  EXPECT_FALSE(w.bonus->gameObject().activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Offers, BonusTest,
                         testing::Values(BonusCase{"Watched", 1.0, true, true},
                                         BonusCase{"ClosedEarly", 1.0, false, false},
                                         BonusCase{"NoVideoAvailable", 0.0, true, false}),
                         popup_test::CaseName{});

}  // namespace
