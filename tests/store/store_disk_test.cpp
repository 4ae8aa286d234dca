// A small or full disk: the WAL gives its space back, and a full disk still shows the progress.
// Each case runs in a child process with a file size limit (RLIMIT_FSIZE), which fails writes
// past it the way a full disk does, without touching the rest of the test run.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "engine/store/persistent_store.h"
#include "store_test_support.h"

namespace {

using engine::LogCapture;
using engine::PersistentStore;

constexpr rlim_t kMiB = 1024 * 1024;

void LimitFileSize(rlim_t bytes) {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &limit);
}

// Runs body in a child whose files can't grow past `bytes`; returns its exit code (body's
// answer), or -1 when it died.
int InChildWithFileLimit(rlim_t bytes, const std::function<int()>& body) {
  const pid_t child = fork();
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG instead of killing
    LimitFileSize(bytes);
    _exit(body());
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int FailedSaves(const LogCapture& log) { return log.Count("couldn't save"); }

// What a level leaves behind: a few position keys and a longer text, like the outbox's rows.
void PlayLevels(PersistentStore& store, int levels) {
  for (int level = 1; level <= levels; ++level) {
    store.SetInt("show_level", level);
    store.SetInt("multi_level", level);
    store.SetInt("current_multi_level", level % 3);
    store.SetInt("COINS", level * 200);
    store.SetFloat("PROGRESSION_PERCENTAGE", static_cast<float>(level % 7) / 7.f);
    store.SetString(fmt::format("history{}", level % 50), std::string(300, static_cast<char>('a' + level % 26)));
  }
}

class StoreDiskTest : public store_test::StoreTest {};

struct SmallDisk {
  const char* name;
  rlim_t bytes;
  int levels;
};

class SmallDiskTest : public StoreDiskTest, public testing::WithParamInterface<SmallDisk> {};

// 2 MiB: the periodic checkpoints keep the WAL small. 96 KiB: the WAL fills before any of them
// is due, so the failed write frees it and is tried again.
TEST_P(SmallDiskTest, EverySaveLandsWhileTheWalGivesItsSpaceBack) {
  const SmallDisk disk = GetParam();
  const int code = InChildWithFileLimit(disk.bytes, [&] {
    LogCapture log;
    auto store = PersistentStore::Open(StoreFile());
    if (!store->IsPersistent()) return 10;
    PlayLevels(*store, disk.levels);
    return std::min(FailedSaves(log), 9);
  });
  EXPECT_EQ(code, 0) << "child: 10 = not persistent, 1..9 = failed saves, -1 = died";
  auto store = PersistentStore::Open(StoreFile());
  EXPECT_EQ(store->GetInt("show_level"), disk.levels);
  EXPECT_EQ(store->GetInt("COINS"), disk.levels * 200);
}

INSTANTIATE_TEST_SUITE_P(Limits, SmallDiskTest,
                         testing::Values(SmallDisk{"TwoMebibytes", 2 * kMiB, 600},
                                         SmallDisk{"NinetySixKibibytes", 96 * 1024, 300}),
                         store_test::CaseName{});

TEST_F(StoreDiskTest, AFullDiskStillShowsTheProgressAndSavesOnceThereIsRoom) {
  PlayLevels(*PersistentStore::Open(StoreFile()), 44);  // closed cleanly: no WAL, no index file
  // Files may not grow past one page: no room for the -shm index, nor for a WAL frame.
  const rlim_t full = 4096;
  const int code = InChildWithFileLimit(full, [&] {
    LogCapture log;
    auto store = PersistentStore::Open(StoreFile());
    if (store->GetInt("show_level") != 44) return 1;
    if (log.Count("opened without its shared index") != 1) return 2;
    store->SetInt("show_level", 45);
    if (FailedSaves(log) != 1) return 3;  // the WAL has no room either
    LimitFileSize(RLIM_INFINITY);         // room again
    store->SetInt("COINS", 9200);
    if (log.Count("works again") != 1) return 4;
    return 0;
  });
  EXPECT_EQ(code, 0)
      << "child: 1 = progress lost, 2 = not opened on its own, 3 = first save didn't fail, 4 = no recovery";
  auto store = PersistentStore::Open(StoreFile());
  EXPECT_EQ(store->GetInt("show_level"), 45);
  EXPECT_EQ(store->GetInt("COINS"), 9200);
}

}  // namespace
