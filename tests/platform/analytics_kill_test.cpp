// A game killed at any moment keeps every analytics event it had added, in order.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/store/persistent_store.h"
#include "platform/desktop_analytics_client.h"

namespace {

using platform::DesktopAnalyticsClient;

std::string EventId(int round, int n) { return fmt::format("kill test:round {}:event {}", round, n); }

// In the forked child until killed: adds events without end and reports each one's number on the
// pipe once AddDesignEvent has returned.
[[noreturn]] void AddEventsUntilKilled(const std::filesystem::path& file, int round, int reportFd) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  engine::Log::SetQuiet(true);
  auto store = engine::PersistentStore::Open(file);
  if (!store->IsPersistent()) _exit(2);
  DesktopAnalyticsClient client(store->Database(), {"CONTROL"});
  client.SetCustomDimension01("CONTROL");
  for (int n = 1; n < 10'000'000; ++n) {
    client.AddDesignEvent(EventId(round, n), static_cast<float>(n));
    if (write(reportFd, &n, sizeof n) != sizeof n) _exit(3);
  }
  _exit(0);
}

// Lets the child run until it has reported at least killAfter events, kills it while it is adding
// more, and returns the last event number it reported.
int RunChildAndKill(const std::filesystem::path& file, int round, int killAfter) {
  int fds[2];
  if (pipe(fds) != 0) {
    ADD_FAILURE() << "pipe failed";
    return 0;
  }
  const pid_t child = fork();
  if (child < 0) {
    ADD_FAILURE() << "fork failed";
    return 0;
  }
  if (child == 0) {
    close(fds[0]);
    AddEventsUntilKilled(file, round, fds[1]);
  }
  close(fds[1]);
  int last = 0;
  int n = 0;
  while (last < killAfter && read(fds[0], &n, sizeof n) == sizeof n) last = n;
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended on its own: " << status;
  while (read(fds[0], &n, sizeof n) == sizeof n) last = n;
  close(fds[0]);
  return last;
}

class AnalyticsKillTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetQuiet(true);
    std::string pattern = (std::filesystem::temp_directory_path() / "parents-analytics-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
    engine::Log::SetQuiet(false);
  }
  std::filesystem::path folder_;
};

TEST_F(AnalyticsKillTest, EveryReportedEventSurvivesSigkillInOrder) {
  const std::filesystem::path file = folder_ / "prefs.db";
  // Kill points from the first event on, so a kill also lands right after the table was made.
  const std::vector<int> killAfter{1, 40, 300};
  const int kRounds = static_cast<int>(killAfter.size());
  std::vector<int> reported;
  for (int round = 0; round < kRounds; ++round) reported.push_back(RunChildAndKill(file, round, killAfter[round]));

  auto store = engine::PersistentStore::Open(file);
  ASSERT_TRUE(store->IsPersistent());
  const std::vector<platform::OutboxEvent> events = platform::AnalyticsOutbox(store->Database()).ReadAll();

  std::size_t at = 0;
  std::string previousSession;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(fmt::format("round {}", round));
    ASSERT_GE(reported[round], killAfter[round]) << "the child stopped reporting early";
    // Every reported event, in order; at most the one being added when the kill came may follow.
    const std::string session = at < events.size() ? events[at].sessionId : std::string();
    EXPECT_NE(session, previousSession) << "each launch has its own session";
    int n = 1;
    for (; at < events.size() && events[at].sessionId == session; ++at, ++n) {
      ASSERT_EQ(events[at].identifier, EventId(round, n));
      ASSERT_EQ(events[at].value, static_cast<double>(n));
      ASSERT_EQ(events[at].customDimension01, "CONTROL");
    }
    const int stored = n - 1;
    EXPECT_GE(stored, reported[round]);
    EXPECT_LE(stored, reported[round] + 1);
    previousSession = session;
  }
  EXPECT_EQ(at, events.size());
  for (std::size_t i = 1; i < events.size(); ++i) ASSERT_GT(events[i].sequence, events[i - 1].sequence);
}

}  // namespace
