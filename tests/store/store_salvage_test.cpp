// Salvaging a damaged store: a file cut short keeps the rows it still holds, the rows go over in
// one commit, and a salvage cut short by a kill is finished or done again at the next open.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/store/persistent_store.h"
#include "store_test_support.h"

namespace {

using engine::LogCapture;
using engine::PersistentStore;
using engine::StoreEntry;
namespace fs = std::filesystem;

// A store the size a player's is: a page of settings, then many pages of another table (the
// analytics outbox), so cutting the file in half loses only the other table's pages.
std::vector<StoreEntry> MakePlayersStore(const fs::path& file) {
  auto store = PersistentStore::Open(file);
  for (int i = 0; i < 20; ++i) store->SetInt(fmt::format("key{:02}", i), i * 11);
  store->SetString("name", "Ada");
  store->SetFloat("PROGRESSION_PERCENTAGE", 0.25f);
  store->Database().Exec("CREATE TABLE outbox (body TEXT)");
  auto insert = store->Database().Prepare("INSERT INTO outbox VALUES (?1)");
  for (int i = 0; i < 300; ++i) {
    insert.Reset();
    insert.BindText(1, std::string(275, 'o')).Run();
  }
  return store->Entries();
}

void CutInHalf(const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }

class StoreSalvageTest : public store_test::StoreTest {
 protected:
  fs::path Build() const { return fs::path(StoreFile().string() + ".salvage"); }
};

TEST_F(StoreSalvageTest, AFileCutInHalfKeepsEveryRowItStillHolds) {
  const std::vector<StoreEntry> entries = MakePlayersStore(StoreFile());
  CutInHalf(StoreFile());
  LogCapture log;
  auto store = PersistentStore::Open(StoreFile());
  EXPECT_TRUE(store->IsPersistent());
  EXPECT_EQ(store->Entries(), entries);
  EXPECT_EQ(log.Count(fmt::format("carrying over the {} entries", entries.size())), 1) << log.Lines().front();
  EXPECT_FALSE(fs::exists(Build()));
}

TEST_F(StoreSalvageTest, ALeftoverBuildBesideTheDamagedFileIsDoneAgain) {
  const std::vector<StoreEntry> entries = MakePlayersStore(StoreFile());
  CutInHalf(StoreFile());
  {  // killed halfway through: the build holds part of the rows
    auto partial = PersistentStore::Open(Build());
    partial->SetInt("key00", 0);
  }
  auto store = PersistentStore::Open(StoreFile());
  EXPECT_EQ(store->Entries(), entries);
  EXPECT_FALSE(fs::exists(Build()));
}

TEST_F(StoreSalvageTest, AFinishedBuildWhoseDamagedFileWentAsideTakesItsPlace) {
  {  // killed between moving the damaged file aside and renaming the build
    auto built = PersistentStore::Open(Build());
    built->SetInt("show_level", 44);
  }
  LogCapture log;
  auto store = PersistentStore::Open(StoreFile());
  EXPECT_EQ(store->GetInt("show_level"), 44);
  EXPECT_EQ(log.Count("finished the salvage"), 1);
  EXPECT_FALSE(fs::exists(Build()));
}

// The child opens the damaged file (which salvages it) and is killed at a random moment of it.
TEST_F(StoreSalvageTest, KilledAtAnyMomentTheSalvageLosesNoRowAtTheNextOpen) {
  const fs::path original = Folder() / "damaged.db";
  const std::vector<StoreEntry> entries = MakePlayersStore(original);
  CutInHalf(original);
  std::mt19937 random(::testing::UnitTest::GetInstance()->random_seed());
  for (int run = 0; run < 40; ++run) {
    for (const auto& leftover : fs::directory_iterator(Folder()))
      if (leftover.path() != original) fs::remove(leftover.path());
    fs::copy_file(original, StoreFile());
    const pid_t child = fork();
    if (child == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      engine::Log::SetQuiet(true);
      PersistentStore::Open(StoreFile());
      _exit(0);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 4000)(random)));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    auto store = PersistentStore::Open(StoreFile());
    ASSERT_EQ(store->Entries(), entries) << "run " << run;
    ASSERT_FALSE(fs::exists(Build())) << "run " << run;
  }
}

}  // namespace
