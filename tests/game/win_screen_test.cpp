/*
 * Drives a WinScreen through whole frames at 60 a second and checks the IQ it leaves in Prefs and
 * which button it shows. The fixture installs an in-memory store that the screen and the tests
 * share. Each test stores a value through Make, activates the screen, lets time pass and reads the
 * result back.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/store/prefs.h"
#include "ui/screens/win_screen.h"

using engine::Prefs;

namespace {

struct WinScreenTest : ::testing::Test {
  WinScreenTest() {
    engine::Log::SetQuiet(true);
    Prefs::Install(store.get());
  }
  ~WinScreenTest() override { Prefs::Install(nullptr); }
  // The IQ is stored before the component is added, and the buttons and limits are set before the
  // first frame, so the screen starts with them in place.
  WinScreen& Make(int storedIq) {
    Prefs::SetInt("IQ", storedIq);
    engine::GameObject* o = world.CreateObject("WinScreen");
    WinScreen* w = o->AddComponent<WinScreen>();
    w->continueButton = world.CreateObject("Continue");
    w->restartButton = world.CreateObject("Restart");
    w->IQ_SPEED = 60;
    w->IQ_MAX = 200;
    world.Frame(1 / 60.0);
    return *w;
  }
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 60); ++i) world.Frame(1 / 60.0);
  }
  std::unique_ptr<engine::PersistentStore> store = engine::PersistentStore::InMemory();
  engine::World world;
};

TEST_F(WinScreenTest, AWinClimbsTenPointsAndSnapsToAHundredNearTheTop) {
  struct Case {
    int stored;
    int expected;
  };
  // 40 + 10 gives 50, while 85 and 91 would reach 95 and 101 and both end at exactly 100.
  for (Case c : {Case{40, 50}, Case{85, 100}, Case{91, 100}}) {
    WinScreen& w = Make(c.stored);
    EXPECT_FALSE(w.continueButton->activeSelf());
    w.Activate(true);
    Seconds(1);
    EXPECT_FALSE(w.LoadIQ);
    EXPECT_EQ(Prefs::GetInt("IQ"), c.expected) << c.stored;
    EXPECT_TRUE(w.continueButton->activeSelf());
    EXPECT_FALSE(w.restartButton->activeSelf());
    world.DestroyImmediate(&w.gameObject());
  }
}

TEST_F(WinScreenTest, ALossKeepsTheValueAndOffersARestart) {
  WinScreen& w = Make(33);
  w.Activate(false);
  Seconds(0.2);
  EXPECT_EQ(Prefs::GetInt("IQ"), 33);
  EXPECT_TRUE(w.restartButton->activeSelf());
  EXPECT_FALSE(w.continueButton->activeSelf());
}

TEST_F(WinScreenTest, AFullMeterStartsAgainFromZero) {
  WinScreen& w = Make(195);
  w.IQ_MAX = 100;
  w.current_IQ = 100;
  w.ActivateSlider(0);
  Seconds(0.1);
  EXPECT_EQ(Prefs::GetInt("IQ"), 0);
}

}  // namespace
