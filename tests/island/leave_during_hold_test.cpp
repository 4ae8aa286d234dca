// Coins are conserved whichever way the player leaves an object in the middle of a hold: the
// hold ends as a release does and both the object's cost and the balance are saved.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/world.h"
#include "engine/store/prefs.h"
#include "meta/island/filler_object.h"
#include "meta/island/main_meta_controller.h"
#include "tests/island/island_test_support.h"

namespace {

using island_test::IslandWorld;

constexpr int kCoins = 1000;
constexpr int kCost = 150;

struct Leave {
  const char* name;
  std::function<void(IslandWorld&)> leave;
  bool staysInTheScene;
};

void PrintTo(const Leave& leave, std::ostream* out) { *out << leave.name; }

void PressKey(IslandWorld& w, engine::Key key) {
  w.world->input().KeyPress(key);
  w.Frame();
}

class LeaveDuringHold : public testing::TestWithParam<Leave> {};

TEST_P(LeaveDuringHold, TheHoldEndsAsAReleaseDoesAndNoCoinIsLost) {
  IslandWorld w;
  engine::Prefs::SetInt("COINS", kCoins);
  w.Build({island_test::MakeIsland("palm", {kCost, 60})});
  w.SettleBounce();
  // A first hold, saved on release: 1000 -> 949 coins, cost 150 -> 99.
  w.Press(w.OpenWater());
  w.HoldFrames(50, w.OpenWater());
  w.Release(w.OpenWater());
  ASSERT_EQ(w.StoredInt("palmCurrentObjectCost"), 99);
  ASSERT_EQ(w.StoredInt("COINS"), 949);

  // A second hold, cut off by leaving while the finger is still down.
  w.Press(w.OpenWater());
  w.HoldFrames(50, w.OpenWater());
  const int spent = kCost - w.object(0, 0)._currentCost;
  ASSERT_EQ(spent, 102);
  GetParam().leave(w);
  // The frame that reads the key may still take one step of the held finger
  // before the object goes: whatever was spent is saved on both sides.
  const int savedCost = w.StoredInt("palmCurrentObjectCost");
  EXPECT_LE(savedCost, kCost - spent);
  EXPECT_GE(savedCost, kCost - spent - 1);
  EXPECT_EQ(w.StoredInt("COINS"), kCoins - (kCost - savedCost));
  if (!GetParam().staysInTheScene) return;

  // Back on the island, the next hold starts from what was saved.
  w.Release(w.OpenWater());
  w.TapButton(w.scene.ui.select.rect->gameObject());
  w.SettleBounce();
  w.Press(w.OpenWater());
  w.HoldFrames(9, w.OpenWater());
  w.Release(w.OpenWater());
  const int cost = w.StoredInt("palmCurrentObjectCost");
  EXPECT_LT(cost, savedCost);  // went on from the saved cost
  EXPECT_EQ(w.StoredInt("COINS") + (kCost - cost), kCoins);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeaveDuringHold,
    testing::Values(Leave{"TheBackButton", [](IslandWorld& w) { w.TapButton(w.scene.ui.back.rect->gameObject()); },
                          true},
                    Leave{"TheBackKey", [](IslandWorld& w) { PressKey(w, engine::Key::Back); }, true},
                    Leave{"Escape", [](IslandWorld& w) { PressKey(w, engine::Key::Escape); }, true},
                    Leave{"GoingToTheBackground",
                          [](IslandWorld& w) {
                            w.world->SetPaused(true);
                            w.Frame();
                          },
                          false},
                    Leave{"ASceneLoad",
                          [](IslandWorld& w) {
                            w.world->RegisterScene("Elsewhere", [] {});
                            w.world->LoadSceneNow("Elsewhere");
                          },
                          false}),
    [](const testing::TestParamInfo<Leave>& row) { return std::string(row.param.name); });

}  // namespace
