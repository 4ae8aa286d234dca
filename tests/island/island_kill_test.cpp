// Spending coins on an island is made of changes that each keep the coins whole: a kill at
// any point inside one leaves coins earned - coins spent = balance.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "engine/store/kill_point.h"
#include "engine/store/prefs.h"
#include "tests/island/island_test_support.h"

namespace {

const std::vector<int> kCosts = {3, 50};
constexpr int kStartCoins = 100;

struct Progress {
  int coins;
  int spent;  // what the stored progress of the island has cost
  int part;
};

Progress Read(const engine::PersistentStore& store) {
  const int stored = store.GetInt("isleCurrentObjectIndex", -1);
  const int part = std::max(stored, 0);
  int spent = std::accumulate(kCosts.begin(), kCosts.begin() + std::min<int>(part, kCosts.size()), 0);
  if (store.GetInt("isleisCompleted") != 0)
    spent = std::accumulate(kCosts.begin(), kCosts.end(), 0);
  else if (store.HasKey("isleCurrentObjectCost"))
    spent += kCosts.at(part) - store.GetInt("isleCurrentObjectCost");
  return {store.GetInt("COINS"), spent, part};
}

class IslandKillTest : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "parents-island-kill-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    engine::PersistentStore::Open(File())->SetInt("COINS", kStartCoins);
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  std::filesystem::path File() const { return folder_ / "prefs.db"; }

  // Pays the first part off (and holds on through its pause), then spends 5 coins on the
  // second, in a child process that SIGKILLs itself at the point. Returns the child's status.
  int Play(const std::string& point) {
    const pid_t child = fork();
    if (child == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      island_test::IslandWorld w;
      auto file = engine::PersistentStore::Open(File());
      engine::Prefs::Install(file.get());
      w.Build({island_test::MakeIsland("isle", kCosts)});
      w.SettleBounce();
      engine::ArmKillPoint(point);
      w.Press(w.OpenWater());
      w.HoldFrames(10, w.OpenWater());
      w.Release(w.OpenWater());
      w.Seconds(1.5);
      w.SettleBounce();
      w.Press(w.OpenWater());
      w.HoldFrames(4, w.OpenWater());
      w.Release(w.OpenWater());
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
  }

 private:
  std::filesystem::path folder_;
};

TEST_P(IslandKillTest, CoinsEarnedLessCoinsSpentEqualTheBalanceAfterAKill) {
  const std::string point = GetParam();
  const int status = Play(point);
  const Progress after = Read(*engine::PersistentStore::Open(File()));
  if (point.empty()) {
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_EQ(after.part, 1);
    EXPECT_EQ(after.spent, 3 + 5);
  } else {
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << point << " was never reached";
  }
  EXPECT_EQ(after.coins + after.spent, kStartCoins) << "coins " << after.coins << ", spent " << after.spent;
}

INSTANTIATE_TEST_SUITE_P(Points, IslandKillTest,
                         testing::Values("", "island.step.cost", "island.complete.cost", "island.complete.index"),
                         [](const testing::TestParamInfo<const char*>& row) {
                           std::string name = *row.param ? row.param : "nowhere";
                           for (char& c : name)
                             if (c == '.') c = '_';
                           return name;
                         });

}  // namespace
