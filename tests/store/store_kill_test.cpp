// A writer killed at random moments must leave a file that opens cleanly and holds every value
// whose Set had returned.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <random>
#include <thread>

#include "engine/store/persistent_store.h"
#include "engine/store/store_change_scope.h"
#include "store_test_support.h"

namespace {

using engine::PersistentStore;

std::string Label(int value) { return fmt::format("value {}", value); }

// How the writer groups the three keys of one iteration.
enum class Writes { OneByOne, InOneScope };

// Runs in the forked child until killed: each iteration writes three keys, then reports the
// counter on the pipe, so a reported value was committed. It starts by redoing the iteration the
// last writer may have been killed in, so the keys always match one point of the sequence.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& file, int reportFd, Writes writes) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  engine::Log::SetQuiet(true);
  auto store = PersistentStore::Open(file);
  if (!store->IsPersistent()) _exit(2);
  for (int value = store->GetInt("counter"); value < 10'000'000; ++value) {
    {
      std::optional<engine::StoreChangeScope> change;
      if (writes == Writes::InOneScope) change.emplace(*store);
      store->SetInt("counter", value);
      store->SetFloat("half", static_cast<float>(value) * 0.5f);
      store->SetString("label", Label(value));
    }
    if (write(reportFd, &value, sizeof value) != sizeof value) _exit(3);
  }
  _exit(0);
}

// Reads reports until one exceeds above (or the pipe closes); returns the last one read, or 0.
int WaitForReportAbove(int reportFd, int above) {
  int last = 0;
  int value = 0;
  while (last <= above && read(reportFd, &value, sizeof value) == sizeof value) last = value;
  return last;
}

// Runs one writer and kills it delay after it has committed a value above waitAbove (or, with no
// waitAbove, delay after it starts, which may be while it is still opening the file).
// Returns the last counter it reported, or 0.
int RunAndKill(const std::filesystem::path& file, std::chrono::microseconds delay, std::optional<int> waitAbove,
               Writes writes) {
  int fds[2];
  if (pipe(fds) != 0) {
    ADD_FAILURE() << "pipe failed";
    return 0;
  }
  const pid_t child = fork();
  if (child < 0) {
    ADD_FAILURE() << "fork failed";
    close(fds[0]);
    close(fds[1]);
    return 0;
  }
  if (child == 0) {
    close(fds[0]);
    WriteUntilKilled(file, fds[1], writes);
  }
  close(fds[1]);
  int last = waitAbove ? WaitForReportAbove(fds[0], *waitAbove) : 0;
  std::this_thread::sleep_for(delay);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "writer ended on its own, status " << status;

  int value = 0;
  while (read(fds[0], &value, sizeof value) == sizeof value) last = value;
  close(fds[0]);
  return last;
}

class StoreKillTest : public store_test::StoreTest, public testing::WithParamInterface<Writes> {};

// One by one, the keys of an iteration land in order; in one change scope, all of them or none.
TEST_P(StoreKillTest, EveryReportedWriteSurvivesSigkillAndTheFileStaysSound) {
  const Writes writes = GetParam();
  constexpr unsigned kSeed = 20240611;
  constexpr int kRounds = 24;
  std::mt19937 random(kSeed);
  std::uniform_int_distribution<int> delayMicros(0, 6000);
  SCOPED_TRACE(fmt::format("seed {}", kSeed));

  int stored = 0;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(fmt::format("round {}", round));
    // Most rounds kill a writer known to be in its loop; every fourth may hit it while opening.
    const bool waitForWrites = round % 4 != 3;
    const auto delay = std::chrono::microseconds(delayMicros(random));
    const int reported =
        RunAndKill(StoreFile(), delay, waitForWrites ? std::optional<int>(stored) : std::nullopt, writes);
    if (waitForWrites) {
      ASSERT_GT(reported, stored) << "the writer never got going";
    }

    engine::LogCapture log;
    auto store = PersistentStore::Open(StoreFile());
    ASSERT_TRUE(store->IsPersistent());
    EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0];
    const int floor = std::max(stored, reported);
    const int counter = store->GetInt("counter");
    // At most the write after the last report can have landed too.
    ASSERT_GE(counter, floor);
    ASSERT_LE(counter, floor + 1);
    // The keys of one iteration are committed in order: counter, half, label.
    const float half = store->GetFloat("half");
    const std::string label = store->GetString("label", Label(0));
    const bool iterationDone = half == static_cast<float>(counter) * 0.5f && label == Label(counter);
    const bool halfDone = half == static_cast<float>(counter) * 0.5f && label == Label(counter - 1);
    const bool onlyCounter = half == static_cast<float>(counter - 1) * 0.5f && label == Label(counter - 1);
    if (writes == Writes::InOneScope) {
      EXPECT_TRUE(iterationDone) << counter << " " << half << " " << label;
    } else {
      EXPECT_TRUE(iterationDone || halfDone || onlyCounter) << counter << " " << half << " " << label;
    }
    stored = counter;
  }
  EXPECT_TRUE(store_test::NamesStartingWith(Folder(), "prefs.db.corrupt-").empty());
}

INSTANTIATE_TEST_SUITE_P(Writes, StoreKillTest, testing::Values(Writes::OneByOne, Writes::InOneScope),
                         [](const testing::TestParamInfo<Writes>& row) {
                           return row.param == Writes::OneByOne ? std::string("OneByOne") : std::string("InOneScope");
                         });

}  // namespace
