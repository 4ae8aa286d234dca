/*
 * Compares the store's figures with the levels the caller says were finished and won, and prints
 * broken rules and running figures on stdout. Start reads the ledger that AfterLevel measures
 * from, so it has to run first, with everyLevelPays already set. Both go through CheckStore, which
 * tests what a single ledger can show and reports error lines counted by a log sink.
 */
#include "game/autoplay/soak_checker.h"

#include <fmt/format.h>

#include <cstdio>
#include <sstream>

#include "engine/store/prefs.h"

namespace soak {

// "7;1400;52;abc" gives level 7, total 1400, event 52 and identifier "abc". The identifier takes
// the rest of the line, so it may be empty or contain semicolons.
std::optional<Reported> Reported::Parse(const std::string& text) {
  std::istringstream in(text);
  Reported r;
  char a = 0, b = 0, c = 0;
  if (!(in >> r.showLevel >> a >> r.total >> b >> r.event >> c) || a != ';' || b != ';' || c != ';')
    return std::nullopt;
  std::getline(in, r.eventId);
  return r;
}

SoakChecker::SoakChecker(island::IslandCatalogue islands) : islands_(std::move(islands)) {
  // The sink captures this, so the destructor has to put the previous sink back.
  previousSink_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) ++errorLines_;
    if (previousSink_) previousSink_(level, line);
  });
}

SoakChecker::~SoakChecker() { engine::Log::SetSink(previousSink_); }

void SoakChecker::Print(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

void SoakChecker::Violation(const std::string& what) {
  // One broken invariant tends to break every later check: the first lines tell the story.
  constexpr int kShown = 20;
  if (++violations_ <= kShown) Print("soak: violation: " + what);
}

void SoakChecker::Start(const std::optional<Reported>& beforeKill, int reward, int tiers, int variant) {
  start_ = ReadLedger(islands_);
  if (!engine::Prefs::Store().IsPersistent()) Violation("the store did not open as a file");
  if (beforeKill) {
    const Reported& r = *beforeKill;
    // The killed run may have finished one more level after its report. From 7 and 1400 with a
    // reward of 200, 8 and 1600 pass here, 7 and 1600 fail, and 8 and 1400 pass as an unpaid skip
    // unless everyLevelPays is set.
    const int gained = start_.Earned() - r.total;
    if (start_.showLevel < r.showLevel)
      Violation(fmt::format("show_level went back from {} to {}", r.showLevel, start_.showLevel));
    if (start_.showLevel > r.showLevel + 1)
      Violation(fmt::format("show_level jumped from {} to {}", r.showLevel, start_.showLevel));
    if (gained != 0 && gained != reward)
      Violation(fmt::format("coins changed by {} over a kill (total {} -> {})", gained, r.total, start_.Earned()));
    if (gained == reward && start_.showLevel != r.showLevel + 1) Violation("a win's coins were kept without its level");
    if (everyLevelPays && gained != reward * (start_.showLevel - r.showLevel))
      Violation(fmt::format("show_level went from {} to {} over a kill but the coins by {}", r.showLevel,
                            start_.showLevel, gained));
    if (!OutboxHolds(r.event, r.eventId))
      Violation(fmt::format("analytics event #{} ({}) is gone", r.event, r.eventId));
  }
  CheckStore(start_, reward, tiers, variant);
  // The figures this run starts from are what the next start is checked against, should this
  // run be killed before it finishes a level.
  Print(fmt::format("soak: started {} report={};{};{};{}", start_.Describe(), start_.showLevel, start_.Earned(),
                    start_.lastEvent, start_.lastEventId));
}

// With a reward of 200, 1000 earned coins need a show_level of at least 5, and 1100 fail the
// remainder test. A reward of 0 skips that test, which would divide by it.
void SoakChecker::CheckStore(const Ledger& now, int reward, int tiers, int variant) {
  ++checks_;
  // From a fresh store every coin came from a won level.
  if (reward > 0 && (now.Earned() % reward != 0 || now.Earned() / reward > now.showLevel))
    Violation(fmt::format("coins earned {} are not a reward of {} per won level ({} levels)", now.Earned(), reward,
                          now.showLevel));
  if (everyLevelPays && now.Earned() != reward * now.showLevel)
    Violation(fmt::format("coins earned {} after {} levels of {} each", now.Earned(), now.showLevel, reward));
  for (const std::string& problem : RangeProblems(islands_, variant, tiers)) Violation(problem);
  // Only lines logged since the last report count, so one error isn't reported again after each
  // level.
  if (errorLines_ > errorLinesReported_) {
    Violation(fmt::format("{} error line(s) logged", errorLines_ - errorLinesReported_));
    errorLinesReported_ = errorLines_;
  }
}

// Counts run from Start, not from the last call: from 7 and 1400, three finished levels with two
// won at 200 must give 10 and 1800.
void SoakChecker::AfterLevel(int finished, int won, int reward, int tiers, int variant) {
  const Ledger now = ReadLedger(islands_);
  if (now.showLevel - start_.showLevel != finished)
    Violation(
        fmt::format("show_level is {} after {} finished levels from {}", now.showLevel, finished, start_.showLevel));
  if (now.Earned() - start_.Earned() != reward * won)
    Violation(fmt::format("coins earned went from {} to {} over {} won levels", start_.Earned(), now.Earned(), won));
  CheckStore(now, reward, tiers, variant);
  Print(fmt::format("soak: level {} {} report={};{};{};{}", finished, now.Describe(), now.showLevel, now.Earned(),
                    now.lastEvent, now.lastEventId));
}

}  // namespace soak
