// A won level is one change: a kill at any moment of it, or of the wait and the victory screen
// after it, keeps the whole win (position, coins and the meter's step) or none of it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "engine/store/kill_point.h"
#include "game_fixture.h"

namespace {

using Values = std::map<std::string, std::string>;

const char* const kKeys[] = {"show_level",
                             "level",
                             "current_multi_level",
                             "multi_level",
                             "COINS",
                             "PROGRESSION_INDEX",
                             "PROGRESSION_PERCENTAGE"};

Values Read(engine::PersistentStore& store) {
  Values values;
  for (const char* key : kKeys) {
    values[key] = store.HasKey(key)
                      ? (key == std::string("PROGRESSION_PERCENTAGE") ? std::to_string(store.GetFloat(key))
                                                                      : std::to_string(store.GetInt(key)))
                      : "-";
  }
  return values;
}

struct KillAt {
  const char* point;  // "" plays the win to the end
  bool keepsTheWin;
};

void PrintTo(const KillAt& kill, std::ostream* out) { *out << '"' << kill.point << '"'; }

std::string Name(const testing::TestParamInfo<KillAt>& row) {
  std::string name = *row.param.point ? row.param.point : "nowhere";
  for (char& c : name)
    if (c == '.') c = '_';
  return name;
}

struct WinKillTest : GameFixture, testing::WithParamInterface<KillAt> {
  WinKillTest() {
    std::string pattern = (std::filesystem::temp_directory_path() / "parents-win-kill-XXXXXX").string();
    if (mkdtemp(pattern.data())) folder = pattern;
  }
  ~WinKillTest() override {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  std::filesystem::path File() const { return folder / "prefs.db"; }

  // Level 3 of the list (a row of two, on its last sub-level), 1000 coins, a meter half full.
  void StoreTheStart() {
    auto file = engine::PersistentStore::Open(File());
    file->SetInt("show_level", 7);
    file->SetInt("level", 0);
    file->SetInt("multi_level", 3);
    file->SetInt("current_multi_level", 1);
    file->SetInt("COINS", 1000);
    file->SetInt("PROGRESSION_INDEX", 0);
    file->SetFloat("PROGRESSION_PERCENTAGE", 0.5f);
  }

  // Plays the level to its win in a child process on the store file, which SIGKILLs itself
  // at the point (or exits 0 once the victory screen has shown everything). Returns the status.
  int PlayTheWinIn(const std::string& point) {
    const pid_t child = fork();
    if (child == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      auto file = engine::PersistentStore::Open(File());
      engine::Prefs::Install(file.get());
      LoadGame();
      engine::ArmKillPoint(point);
      gm().Win();
      Seconds(3);
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
  }

  Values AfterPlaying(const std::string& point, bool killed) {
    StoreTheStart();
    const int status = PlayTheWinIn(point);
    if (killed) {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << point << " was never reached";
    } else {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
    return Read(*engine::PersistentStore::Open(File()));
  }

  std::filesystem::path folder;
};

TEST_P(WinKillTest, AKillKeepsTheWholeWinOrNoneOfIt) {
  ASSERT_FALSE(folder.empty());
  StoreTheStart();
  const Values before = Read(*engine::PersistentStore::Open(File()));
  const Values won = AfterPlaying("", false);
  EXPECT_EQ(won.at("show_level"), "8");
  EXPECT_EQ(won.at("multi_level"), "4");
  EXPECT_EQ(won.at("current_multi_level"), "0");
  EXPECT_EQ(won.at("COINS"), "1200");
  EXPECT_NE(won.at("PROGRESSION_PERCENTAGE"), before.at("PROGRESSION_PERCENTAGE"));

  const KillAt& kill = GetParam();
  if (!*kill.point) return;
  EXPECT_EQ(AfterPlaying(kill.point, true), kill.keepsTheWin ? won : before);
}

// Every point between two of the writes the win once made one after another, and the moments
// after it: the wait, the victory screen's first frame.
INSTANTIATE_TEST_SUITE_P(Points, WinKillTest,
                         testing::Values(KillAt{"", true}, KillAt{"win.show_level", false}, KillAt{"win.level", false},
                                         KillAt{"win.current_multi_level", false}, KillAt{"win.coins", false},
                                         KillAt{"win.meter", false}, KillAt{"win.stored", true},
                                         KillAt{"win.waited", true}, KillAt{"win.victory_shown", true}),
                         Name);

}  // namespace
