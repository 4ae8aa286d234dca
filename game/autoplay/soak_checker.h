#pragma once
// The soak run's referee: after every level the bot finishes (and once at start-up, against the
// figures of a run that was killed) it reads the store and reports every broken invariant as a
// "soak: violation: ..." line on stdout. "soak: level ..." lines carry the figures a kill script
// needs to check the next start-up.
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "game/autoplay/soak_ledger.h"

namespace soak {

// The last figures a killed run reported: "show_level;total;event;identifier".
struct Reported {
  int showLevel = 0;
  int total = 0;
  std::int64_t event = 0;
  std::string eventId;

  static std::optional<Reported> Parse(const std::string& text);
};

class SoakChecker {
 public:
  explicit SoakChecker(island::IslandCatalogue islands);
  ~SoakChecker();
  SoakChecker(const SoakChecker&) = delete;
  SoakChecker& operator=(const SoakChecker&) = delete;

  // Reads the starting figures; with a killed run's report, checks that nothing it reported was
  // lost and that the position did not go backwards.
  void Start(const std::optional<Reported>& beforeKill, int reward, int tiers, int variant);
  // No level is skipped without pay: then coins earned = one reward per finished level, exactly,
  // which the store alone proves after any kill.
  bool everyLevelPays = false;
  // After a level: finished and won count the levels since Start.
  void AfterLevel(int finished, int won, int reward, int tiers, int variant);

  int checks() const { return checks_; }
  int violations() const { return violations_; }

 private:
  void CheckStore(const Ledger& now, int reward, int tiers, int variant);
  void Violation(const std::string& what);
  static void Print(const std::string& line);

  island::IslandCatalogue islands_;
  Ledger start_;
  int checks_ = 0;
  int violations_ = 0;
  int errorLines_ = 0;
  int errorLinesReported_ = 0;
  engine::Log::Sink previousSink_;
};

}  // namespace soak
