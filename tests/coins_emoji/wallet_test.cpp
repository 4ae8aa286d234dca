/*
 * Checks that the coin balance in the prefs store, the wallet and the counters on screen agree
 * where they should. The fixture seeds a balance of 100, then creates a wallet and two counters,
 * which subscribe to the wallet's change event during the first frame. A table of operations
 * compares the stored value with the shown one, and further tests cover destroyed counters, a
 * second wallet and a missing fly-in effect. The last test works on a real save file, without the
 * fixture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/store/prefs.h"
#include "engine/ui/text.h"
#include "engine/ui/tween_animation.h"
#include "meta/coins/coin_feedback.h"
#include "meta/coins/coin_manager.h"
#include "meta/coins/coin_views.h"
#include "meta/coins/coin_widget.h"
#include "tests/coins_emoji/screen_fixture.h"

namespace {

struct WalletTest : ScreenFixture {
  WalletTest() {
    engine::Prefs::SetInt("COINS", 100);
    engine::GameObject* object = world->CreateObject("Wallet");
    wallet = object->AddComponent<CoinManager>();
    first = coins::CreateCoinCounter(root());
    second = coins::CreateCoinCounter(root());
    Frames(1);  // counters start: they show the balance and subscribe
  }
  CoinManager* wallet = nullptr;
  coins::CoinCounter first, second;
};

// One wallet operation, starting from a balance of 100. The stored and shown values are separate
// because some operations touch only one of them.
struct WalletCase {
  std::string name;
  std::function<void(CoinManager&)> act;
  int stored;
  std::string shown;
  bool pulses;
};

// The parameter interface is mixed in because WalletTest already brings the test base class.
class WalletOperations : public WalletTest, public ::testing::WithParamInterface<WalletCase> {};

TEST_P(WalletOperations, StoreAndEveryCounterFollowTheOperation) {
  const WalletCase& c = GetParam();
  // Stops any pulse left from the counters' start, so that one found playing afterwards comes from
  // the operation.
  for (const coins::CoinCounter* counter : {&first, &second}) counter->widget->scaleAnimation->Rewind();
  c.act(*wallet);
  EXPECT_EQ(engine::Prefs::GetInt("COINS"), c.stored);
  EXPECT_EQ(wallet->balance(), c.stored);
  for (const coins::CoinCounter* counter : {&first, &second}) {
    EXPECT_EQ(counter->text->text, c.shown);
    EXPECT_EQ(counter->widget->scaleAnimation->IsPlaying(), c.pulses);
  }
}

// EarnQuietly stores 125 while the counters stay at 100, and ShowOnly does the reverse, showing 7
// over a stored 100. Spending is not stopped at zero: 100 - 500 gives -400. The calls without an
// amount move the balance by 500.
INSTANTIATE_TEST_SUITE_P(
    Wallet, WalletOperations,
    ::testing::Values(WalletCase{"Earn", [](CoinManager& w) { w.EarnCoins(25); }, 125, "125", true},
                      WalletCase{"EarnQuietly", [](CoinManager& w) { w.EarnCoinsNoUI(25); }, 125, "100", false},
                      WalletCase{"SpendBelowZero", [](CoinManager& w) { w.SpendCoins(500); }, -400, "-400", true},
                      WalletCase{"ShowOnly", [](CoinManager& w) { w.UpdateCoinsUI(7); }, 100, "7", true},
                      WalletCase{"DeveloperEarn", [](CoinManager& w) { w.EarnCoins(); }, 600, "600", true},
                      WalletCase{"DeveloperSpend", [](CoinManager& w) { w.SpendCoins(); }, -400, "-400", true},
                      WalletCase{"DirectWriteRaisesNothing", [](CoinManager& w) { w.coinCurrency = 42; }, 42, "100",
                                 false}),
    [](const ::testing::TestParamInfo<WalletCase>& row) { return row.param.name; });

TEST_F(WalletTest, ACounterShowsTheBalanceAtStartAndStopsListeningWhenDestroyed) {
  EXPECT_EQ(first.text->text, "100");
  EXPECT_EQ(wallet->onCoinChange.Count(), 2u);
  // The subscription must be gone as soon as this returns, with no frame in between.
  world->DestroyImmediate(&second.rect->gameObject());
  EXPECT_EQ(wallet->onCoinChange.Count(), 1u);
  wallet->EarnCoins(1);  // must not reach the destroyed counter
  EXPECT_EQ(first.text->text, "101");
  // A direct write raises no event, so the label changes only once the widget is told to read the
  // balance again.
  wallet->coinCurrency = 5;
  first.widget->UpdateCurrentCoins();
  EXPECT_EQ(first.text->text, "5");
}

TEST_F(WalletTest, ALaterWalletIsRefusedAndTheFirstSurvivesSceneLoads) {
  // The scene brings a wallet of its own, which must give way to the one already there.
  world->RegisterScene("MetaCore", [] { engine::GameObject::Create("Wallet")->AddComponent<CoinManager>(); });
  world->LoadSceneNow("MetaCore");
  Frames(1);
  EXPECT_EQ(CoinManager::Instance(), wallet);
  EXPECT_EQ(world->FindObjectsOfType<CoinManager>().size(), 1u);
  EXPECT_EQ(wallet->balance(), 100);
}

TEST_F(WalletTest, FlyInWithoutAnEffectInTheSceneFailsLoudly) {
  // The effect is reached through a static instance, so a live one is removed to make sure there
  // is none.
  if (CoinFeedback* effect = CoinFeedback::instance.get()) world->DestroyImmediate(effect);
  EXPECT_THROW(wallet->EarnCoinFromPosition(10, {0, 0, 0}, false), std::logic_error);
  EXPECT_THROW(wallet->StopAllUICoins(), std::logic_error);
}

// The balance outlives the wallet object and the process: a new store opened
// on the same file and a new wallet read it back.
TEST(WalletPersistence, TheBalanceSurvivesANewWalletOnAReopenedStore) {
  engine::Log::SetQuiet(true);
  std::string pattern = (std::filesystem::temp_directory_path() / "parents-coins-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path file = std::filesystem::path(pattern) / "save.db";
  {
    auto store = engine::PersistentStore::Open(file);
    // Without a real file behind the store, reopening it below would prove nothing.
    ASSERT_TRUE(store->IsPersistent());
    engine::Prefs::Install(store.get());
    engine::World world;
    auto* wallet = world.CreateObject("Wallet")->AddComponent<CoinManager>();
    wallet->EarnCoins(300);
    wallet->SpendCoins(45);
    // Prefs must let go of the store before the scope ends and destroys it.
    engine::Prefs::Install(nullptr);
  }
  EXPECT_EQ(CoinManager::Instance(), nullptr);
  {
    auto store = engine::PersistentStore::Open(file);
    engine::Prefs::Install(store.get());
    engine::World world;
    auto* wallet = world.CreateObject("Wallet")->AddComponent<CoinManager>();
    // 300 earned and 45 spent on a new store leave 255.
    EXPECT_EQ(wallet->balance(), 255);
    engine::Prefs::Install(nullptr);
  }
  std::filesystem::remove_all(pattern);
}

}  // namespace
