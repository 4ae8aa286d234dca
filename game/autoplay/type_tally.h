#pragma once
// What the bot did on each level type: a sub-level counts once per attempt
// that ends (won, lost or stuck), however often its solver is restarted, and
// again when it is replayed after a loss (the scene is rebuilt, so it is a
// new object).
#include <functional>
#include <map>
#include <string>

#include "engine/core/game_object.h"

struct TypeCounts {
  int played = 0;  // won, lost (on purpose or not) or stuck
  int won = 0;
  int lostOnPurpose = 0;  // lost while the bot had chosen to lose
  int stuck = 0;
  bool operator==(const TypeCounts&) const = default;
};
using TypeTally = std::map<std::string, TypeCounts, std::less<>>;

// "autoplay type maze: played 5, won 5, lost on purpose 0, stuck 0"
std::string DescribeType(const std::string& type, const TypeCounts& counts);

class SubLevelTally {
 public:
  // The bot starts a solver on subLevel of the row run by manager. A new
  // sub-level under the same manager means the open one was won: the row moved on.
  void Start(engine::GameObject& manager, engine::GameObject& subLevel, const std::string& type);
  void ChoseLose(bool lose) { lose_ = lose; }
  // Each ends the open attempt; without one they do nothing.
  void Won();
  void Lost();
  void Stuck();
  const TypeTally& types() const { return types_; }

 private:
  TypeCounts* Settle();

  TypeTally types_;
  bool open_ = false;
  std::string type_;
  engine::Handle<engine::GameObject> manager_;
  engine::Handle<engine::GameObject> subLevel_;
  bool lose_ = false;
};
